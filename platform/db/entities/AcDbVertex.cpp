/*
 * Registers AcDbVertex as an abstract runtime class with default lifetime members.
 */
#include "platform/db/entities/AcDbVertex.h"

VELMORA_RX_DEFINE_ABSTRACT_MEMBERS(AcDbVertex, AcDbEntity);

AcDbVertex::AcDbVertex() = default;
AcDbVertex::~AcDbVertex() = default;
