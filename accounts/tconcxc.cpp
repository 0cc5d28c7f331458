#include "accounts/tconcxc.h"

TConCxc::TConCxc() = default;
TConCxc::~TConCxc() = default;
