// The pattern of the in-line valves (two connections on one axis over the
// in-line topology): the dimensions HubOd and Length, the raw and corrected
// length rules, the two turn points, the end-type points, the view frame,
// the single-line end-point rule, the end-type marks and outlines, the
// connection and centre lines, the location points and the steps of a body
// of two tapers. Each valve writes only its codes, lengths and shapes.
//
// Notation (as the valves' comments use it): c the connection points, p the
// end-type points, o the outward vectors, a the actual end-type lengths, l
// the drawn end-type lengths, f the flags of an end type held within the
// component length, t the turn point, D the body diameter, L the length.
#pragma once

#include "components/valve/ValveFamily.h"
#include "data/PipingCompBase_2I.h"
#include "toolkit/GraphicsMarkers.h"

#include <array>
#include <initializer_list>

class AcDb3dSolid;

class InlineValve : public ValveFamily<PipingCompBase_2I> {
public:
  // A code no valve has, for the classes without a generic one.
  static constexpr int kNoGenericCode = -1000;

  // The body's first step for every valve: a shape that is no shape (no
  // numbers, end types longer than the body) builds nothing and leaves
  // the target as it was; one of no size empties the target (built set).
  // Then the class builds its pieces.
  bool create3DSolid(AcDb3dSolid *solid, bool &built) override;
  // The end point on the axis, the main length on from the start (which
  // the ends' points may work out from the lengths as read: mainLenFrom).
  AcGePoint3d getEndPoint() final { return PipingCompBase_2I::getEndPoint(); }
  int getWeightIndex() const override { return 4; }
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;

  double getHubOd() const { return getGeoDataValueAt(2); }
  void setHubOd(const double &value) { setGeoDataValueAt(2, value); }
  double getLength() const { return getGeoDataValueAt(3); }
  void setLength(const double &value) { setGeoDataValueAt(3, value); }

protected:
  bool insulatesAlongItsRun() const override { return true; }
  // The two ends in the notation above.
  struct Ends {
    std::array<AcGePoint3d, 2> c, p;
    std::array<AcGeVector3d, 2> o;
    std::array<double, 2> a{}, l{};
    std::array<bool, 2> f{};
    std::array<int, 2> e{};
  };
  Ends endsOf();
  // The lengths of both ends a main length is worked out from: the actual
  // and drawn end-type lengths and whether each is held within L.
  struct EndLengths {
    std::array<double, 2> a{}, l{};
    std::array<bool, 2> f{};
  };
  EndLengths endLengths() const;
  // The class's main length worked out from those lengths, for a class
  // whose main length reads nothing else (the ends' points then come from
  // one read of them); false for the others.
  virtual bool mainLenFrom(const EndLengths &, double &) const { return false; }

  // The size that must be there for a body (D for most valves) and the
  // length the end types must not exceed (L); the size of the ends as read.
  virtual double bodySize(const Ends &) const { return getHubOd(); }
  virtual double bodyLength() const { return getLength(); }
  // Every number of the shape finite and the end types within the length;
  // a class with dimensions of its own tests them as well.
  virtual bool isShapeSound(const Ends &ends) const;
  // Sound and of a size: something to draw.
  bool isDrawable(const Ends &ends) const;
  // The pieces of the body, after the first step.
  virtual bool buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) = 0;

  // The frames of the 2D drawings. Single line: the symbol's ends by the
  // class's rule, in the plan and horizontal views its body and the
  // end-type marks at those ends, in every view the connection line.
  // Double line: in those views the body and the end-type outlines on the
  // end-type points, in every view the centre line when asked for.
  struct SingleLineRule {
    int genericCode = kNoGenericCode;
    // The codes whose flanged marks take the wafer form.
    int alikeCode = kNoGenericCode;
    int otherAlikeCode = kNoGenericCode;
    bool threadedOut = true;
  };
  virtual SingleLineRule singleLineRule() const { return {}; }
  // What a body routine is handed: the ends, the symbol's ends (the
  // end-type points in the double line), the code now, the frame.
  struct Symbol {
    const Ends &ends;
    std::array<AcGePoint3d, 2> at;
    int code;
    const ViewFrame &frame;
  };
  void singleLineGeometry(EntityOutput &out, const ViewFrame &frame, double width) override;
  void doubleLineGeometry(EntityOutput &out, const ViewFrame &frame) override;
  // A class that draws its single line its own way has no body for this
  // frame.
  virtual void singleLineBody(EntityOutput &out, const Symbol &symbol, double width) {}
  virtual void doubleLineBody(EntityOutput &out, const Symbol &symbol) = 0;
  int codeNow() const;

  // The common program-code table: both ends buttweld or both flanged (or
  // both wafer, when the kind says so) give the alike code, a socket-weld
  // joint the socket code, a threaded joint the threaded code, anything
  // else the last code, with the non-standard flag when the kind says so.
  struct CodeTable {
    int alike, socket, threaded, otherwise;
    bool waferIsAlike = false;
    bool otherwiseNonStandard = false;
  };
  int codeByTable(const CodeTable &table, bool &nonStandard) const;

  // L - a0 - a1 + l0 + l1, and l0 + (L - a0 - a1) / 2.
  double correctedMainLen() const;
  double correctedMainLen(const EndLengths &lengths) const;
  double correctedTurnLen() const;
  // The raw rule: neither connection forced (connection 0 alone for the
  // turn length when firstOnly), no end type included, and the stored code
  // the class's generic one (any code when generic is negative).
  bool rawRule(int genericCode, bool firstOnly) const;
  bool rawRule(int genericCode, bool firstOnly, const EndLengths &lengths) const;
  // L by the raw rule (both connections), else the corrected main length.
  double rawOrCorrectedMainLen(int genericCode, const EndLengths &lengths) const;
  // The two turn points a valve may take.
  AcGePoint3d endTypeMidpoint();
  AcGePoint3d turnLengthPoint();

  // The single-line end points: for the generic code both pulled in to
  // c - o x 1.25 a; otherwise a threaded end pushed out by a (when asked)
  // and a socket-weld end put on its connection point.
  std::array<AcGePoint3d, 2> singleLineEnds(const Ends &ends, int code, int genericCode,
                                            bool threadedOut) const;

  // A shape that can be drawn and built: every number finite, the body
  // size not below the calculation epsilon and the end types not longer
  // than the body length between them.
  static bool isFinite(double value);

  // Mitred bands of the single-line width, each {first, corner, last}.
  static void bands(EntityOutput &out, int &counter,
                    std::initializer_list<std::array<AcGePoint3d, 3>> paths, double width);
  // A symbol triangle on the end corners with its apex: three bands, one
  // from each corner, so that every side is drawn twice.
  static void triangleBands(EntityOutput &out, int &counter, const AcGePoint3d &plus,
                            const AcGePoint3d &minus, const AcGePoint3d &apex, double width);
  // The end corners of a symbol on the points, across by D / 2.
  struct Corners {
    AcGePoint3d plus0, minus0, plus1, minus1;
  };
  Corners cornersOn(const std::array<AcGePoint3d, 2> &ends, const AcGeVector3d &across) const;
  // Two triangles standing on the body's ends and meeting at the apex: as
  // bands from the band marker on, or as the double line's parts 1 and 2
  // (listed first).
  static void symbolBands(EntityOutput &out, int &counter, const Corners &k,
                          const AcGePoint3d &apex, double width);
  static void outlineTriangles(EntityOutput &out, const Corners &k, const AcGePoint3d &apex);
  // A part drawn as one polyline (listed, exploded segment by segment,
  // picked whole).
  static void part(EntityOutput &out, int marker, std::initializer_list<AcGePoint3d> points);
  // The end-type marks of both connections at P with the symbol's flags;
  // drawFor says which connections get one.
  void endTypeMarks(EntityOutput &out, const Ends &ends, const std::array<AcGePoint3d, 2> &at,
                    const AcGeVector3d &planeNormal, double width, bool alikeForm, bool genericForm,
                    std::array<bool, 2> drawFor = {true, true}) const;
  // The end-type outlines of the double line, on the end-type points.
  void endTypeOutlines(EntityOutput &out, const Ends &ends, const AcGeVector3d &planeNormal) const;
  // The single line's plain connection line c0-c1.
  static void connectionLine(EntityOutput &out, const Ends &ends,
                             int marker = velmora::kMarkerCentreLine);
  // The c0-c1 line in the centre-line look: drawn with the traits, exploded
  // with the colour, layer and (when asked) linetype, picked plain.
  void styledCentreLine(EntityOutput &out, const Ends &ends, int marker, bool withLinetype) const;
  // The double line's centre line, when the data asks for it.
  void doubleLineCentreLine(EntityOutput &out, const Ends &ends) const;
  bool centreLine3DGeometry(EntityOutput &out) const override;

  // Solids: a cone from the base centre with the rim, to the apex pushed
  // 0.001 on; a piece built into a new solid and united into (or
  // subtracted from) the target.
  static bool cone(AcDb3dSolid &into, const AcGePoint3d &base, const AcGePoint3d &rim,
                   const AcGePoint3d &apex);
  template <class Build> static bool unite(AcDb3dSolid &target, Build &&build);
  template <class Build> static bool subtract(AcDb3dSolid &target, Build &&build);
  // Two cones of diameter D from p0 and p1 to the apex (the first into the
  // target, built set once it holds it).
  bool twoTapers(AcDb3dSolid &target, bool &built, const Ends &ends, const AcGePoint3d &apex,
                 double diameter) const;

  // The location setter that keeps the body's side: q3 - q5 (when square
  // to the axis) turns the normal so that the side vector points along it.
  void placeKeepingSide(const AcGePoint3d &q1, const AcGePoint3d &q2, const AcGePoint3d &q3,
                        const AcGePoint3d &q5);
};

#include "components/valve/InlineValveSolid.h"
