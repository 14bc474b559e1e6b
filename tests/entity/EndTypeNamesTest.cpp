/*
 * Checks how an end type code becomes a name, first through the built-in lookups and then through
 * a component that can override them. A table drives the static lookups for short and long names.
 * The component tests store end type codes between section markers, then attach a text that names
 * some sections, and read the names back by end index. Two further texts, the project name and its
 * identifier, are checked for living side by side without overwriting each other.
 */
#include "support/ModuleFixture.h"

#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"

#include <string>

namespace {

struct EndTypeName {
  int code;
  const wchar_t *shortName;
  const wchar_t *longName;
};

// Codes 20 to 54 have short names only.
const EndTypeName kNames[] = {
    {0, L"ENG", L"Engagement"},
    {1, L"BW", L"Buttweld"},
    {2, L"FLG", L"Flanged"},
    {3, L"FER", L"Ferrule Engagement"},
    {4, L"FER_HUD", L"Ferrule Hub"},
    {5, L"SIM_ENG", L"Simple Engagement"},
    {6, L"SPEC_ENG", L"Specific Engagement"},
    {7, L"DC", L"DC Engagement"},
    {8, L"C_GR", L"Cam & Groove Coupling Engagement"},
    {9, L"TR_C", L"Tri-Clamp Engagement"},
    {10, L"I_CL_A", L"I-Clamp A Engagement"},
    {11, L"I_CL_B", L"I-Clamp B Engagement"},
    {12, L"Q_CL", L"Q-Clamp Engagement"},
    {13, L"H_CL", L"H-Clamp Engagement"},
    {14, L"SW", L"Socket Weld"},
    {15, L"THRD", L"Threaded"},
    {16, L"SQUARE", L"Square End"},
    {17, L"BULL", L"Bull End"},
    {18, L"SOC_ENG", L"Socket Engagement"},
    {19, L"THRD_ENG", L"Threaded Engagement"},
    {20, L"RF", L""},        {21, L"FF", L""},        {22, L"RJ", L""},
    {23, L"EXT", L""},       {24, L"TAN", L""},       {25, L"RED", L""},
    {26, L"HUB", L""},       {27, L"CPR_SLV", L""},   {28, L"GROO_SEG_R", L""},
    {29, L"BELL_S", L""},    {30, L"MEC_GND_T", L""}, {31, L"TYTON", L""},
    {32, L"MEC_LOC_T", L""}, {33, L"MEC_P_O_T", L""}, {34, L"MEC_S_G_T", L""},
    {35, L"BS", L""},        {36, L"UP", L""},        {37, L"BRA", L""},
    {38, L"SOLD", L""},      {39, L"HGW", L""},       {40, L"SC", L""},
    {41, L"HF", L""},        {42, L"ADH", L""},       {43, L"BUTT_WRAP", L""},
    {44, L"ELEC_FUS", L""},  {45, L"TR_S_ADH", L""},  {46, L"O_R_B_S", L""},
    {47, L"SR", L""},        {48, L"TT", L""},        {49, L"SQ", L""},
    {50, L"BOND", L""},      {51, L"HAR_CLM", L""},   {52, L"BALL", L""},
    {53, L"DEEP", L""},      {54, L"EX_DEEP", L""},
    {55, L"NONE", L"None"},
    {56, L"WAFER", L"Wafer"},
    {57, L"", L""},
    {-1, L"", L""},
};

// The last two rows, 57 and -1, lie just past either end of the codes that have names. Both
// lookups must answer empty text for them.
TEST(EndTypeNames, ShortAndLongNamesOfEveryCode) {
  for (const EndTypeName &name : kNames) {
    // The trace puts the code into a failure message, since all rows share the same two checks.
    SCOPED_TRACE("code " + std::to_string(name.code));
    EXPECT_EQ(PipingCompData::getEndTypeShortName(name.code).str(), name.shortName);
    EXPECT_EQ(Velmora_Plant_Component::GetBaseEndTypeName(name.code).str(), name.longName);
  }
}

class EndTypeNamesOfAComponent : public ModuleFixture {};

TEST_F(EndTypeNamesOfAComponent, NamesSectionOverridesTheBuiltInNames) {
  Velmora_Plant_Component tee(14, CString());
  ASSERT_TRUE(tee.createNewGeoParam(0, false));
  AcArray<double> values;
  // Each code stands between a pair of equal markers: 1 between -3000, 2 between -4000 and 14
  // between -5000. They belong to end indexes 0, 1 and 2.
  for (double v : {-3000.0, 1.0, -3000.0, -4000.0, 2.0, -4000.0, -5000.0, 14.0, -5000.0})
    values.append(v);
  tee.setGeoData(values, 1);
  // No names text is set yet, so code 1 answers with its built-in long name.
  EXPECT_EQ(tee.GetEndTypeNameAt(0).str(), L"Buttweld");
  tee.setQuorelEndType(L"BW-FLG");
  // The text pairs a marker in brackets with a name and separates the pairs by an arrow. It says
  // nothing of -5000, so index 2 falls back to the built-in name of code 14.
  tee.SetEndTypesName(L"[-3000]:Weld prep<-->[-4000]:Slip-on flange");
  EXPECT_EQ(tee.GetEndTypeNameAt(0).str(), L"Weld prep");
  EXPECT_EQ(tee.GetEndTypeNameAt(1).str(), L"Slip-on flange");
  EXPECT_EQ(tee.GetEndTypeNameAt(2).str(), L"Socket Weld");
  EXPECT_EQ(tee.getQuorelEndType().str(), L"BW-FLG");
  EXPECT_EQ(tee.GetEndTypesName().str(), L"[-3000]:Weld prep<-->[-4000]:Slip-on flange");
  // Replacing this value must leave the names text alone, and neither may show up in the tenth
  // text spare.
  tee.setQuorelEndType(L"X");
  EXPECT_EQ(tee.getCStringSpareField10().str(), L"");
  EXPECT_EQ(tee.GetEndTypeNameAt(1).str(), L"Slip-on flange");
  EXPECT_EQ(tee.getQuorelEndType().str(), L"X");
}

TEST_F(EndTypeNamesOfAComponent, ProjectNameAndIdentifierShareTheirSpare) {
  Velmora_Plant_Component component;
  EXPECT_TRUE(component.getProjectGUI().IsEmpty());
  // Setting the identifier alone must not make it appear as the project name, and setting the name
  // afterwards must keep the identifier.
  component.setProjectGUI(L"G");
  EXPECT_EQ(component.getProjectName().str(), L"");
  EXPECT_EQ(component.getProjectGUI().str(), L"G");
  component.setProjectName(L"Q");
  EXPECT_EQ(component.getProjectName().str(), L"Q");
  EXPECT_EQ(component.getProjectGUI().str(), L"G");
}

} // namespace
