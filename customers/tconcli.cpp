#include "customers/tconcli.h"

TConCli::TConCli() = default;
TConCli::~TConCli() = default;
