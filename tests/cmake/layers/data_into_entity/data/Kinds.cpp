#include "entity/Entity.h"
