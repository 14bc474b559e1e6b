#include "supports/Support.h"
