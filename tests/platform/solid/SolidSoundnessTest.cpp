// A body is sound when the checker accepts it, its shells are closed and its
// volume is above zero: what a module keeps and a host exports.
#include "SolidTestSupport.h"

#include "platform/solid/detail/BodyShape.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

using namespace solidtest;

namespace {

// A box of 2 by 3 by 4 with `kept` of its six faces, wrapped as a solid.
TopoDS_Shape boxWithFaces(int kept) {
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(2, 3, 4).Shape();
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  int added = 0;
  for (TopExp_Explorer face(box, TopAbs_FACE); face.More() && added < kept; face.Next(), ++added)
    builder.Add(shell, face.Current());
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);
  return solid;
}

TEST_F(SolidTest, AClosedBodyIsSoundAnOpenOrEmptyOneIsNot) {
  AcDb3dSolid box;
  EXPECT_FALSE(box.isSound());
  ASSERT_EQ(box.createBox(2, 3, 4), Acad::eOk);
  EXPECT_TRUE(box.isSound());

  AcDb3dSolid whole;
  whole.body() = velmora::BodyShape(boxWithFaces(6));
  EXPECT_TRUE(whole.isSound());
  AcDb3dSolid open;
  open.body() = velmora::BodyShape(boxWithFaces(5));
  EXPECT_FALSE(open.isSound());
}

} // namespace
