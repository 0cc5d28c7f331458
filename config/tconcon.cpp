#include "config/tconcon.h"

TConCon::TConCon() = default;
TConCon::~TConCon() = default;
