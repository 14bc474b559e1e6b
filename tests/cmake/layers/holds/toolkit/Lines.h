#pragma once
#include "platform/ge/AcGePoint3d.h"
