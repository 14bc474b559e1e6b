// The filed form of the 2D entities a user shape keeps: each entity as its
// code and the fields of that code.
#pragma once

class AcDbDwgFiler;
class AcDbEntity;

namespace velmora {

class TwoDEntityCodec {
public:
  // The code the entity is filed under, in the order of trial 1, 2, 3, 4,
  // 5, 6, 10, 7, 8, 9; 0 for a null entity or one of another class.
  static int codeOf(const AcDbEntity *entity);
  static void write(AcDbDwgFiler *filer, const AcDbEntity *entity, int code);
  // A new entity built from the fields of the code; null for codes 8 and 9
  // (which have no fields) and any other code.
  static AcDbEntity *read(AcDbDwgFiler *filer, int code);
};

} // namespace velmora
