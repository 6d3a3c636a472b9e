#include "SweepOperators/KORCanonicProfileCase.h"

#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORPLine.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Three distinct non-null guides stand for "present"; the case reads only their presence and, for
// the surface test, their curves.
struct KORCanonCaseGuides
{
  KORCanonCaseGuides()
  {
    line = CreateCompositeCurve(container.Segment(KORMathPoint(1, 2, 3), KORMathPoint(4, 1, 5)));
    onCylinder = CreateCompositeCurve(KORFrFCylinderRuling(container.Factory()));
  }
  ~KORCanonCaseGuides()
  {
    Remove(line);
    Remove(onCylinder);
  }
  KORCanonCaseGuides(const KORCanonCaseGuides&) = delete;
  KORCanonCaseGuides& operator=(const KORCanonCaseGuides&) = delete;
  KORFrFTestContainer container;
  KORFrFCompositeCurve* line = nullptr;
  KORFrFCompositeCurve* onCylinder = nullptr;
};

// One row: the inputs as letters (M middle guide, F functional guide, a/A angle laws 1/2, l/L length
// laws 1/2, R radius law, P reference plane, S limit and middle guides on surfaces) and the case.
struct KORCanonCaseRow
{
  long type;
  long limits;
  const char* inputs;
  long expected;
};

KORCanonicProfileCaseInputs KORCanonCaseInputsOf(const KORCanonCaseRow& iRow, const KORCanonCaseGuides& iGuides)
{
  const std::string letters(iRow.inputs);
  const auto has = [&letters](char iLetter) { return letters.find(iLetter) != std::string::npos; };
  KORFrFCompositeCurve* guide = has('S') ? iGuides.onCylinder : iGuides.line;
  KORCanonicProfileCaseInputs inputs;
  inputs.profileType = iRow.type;
  inputs.nbLimitGuides = iRow.limits;
  inputs.firstLimitGuide = iRow.limits > 0 ? guide : nullptr;
  inputs.middleGuide = has('M') ? guide : nullptr;
  inputs.functionalGuide = has('F') ? iGuides.line : nullptr;
  inputs.angularLaw1 = has('a');
  inputs.angularLaw2 = has('A');
  inputs.lengthLaw1 = has('l');
  inputs.lengthLaw2 = has('L');
  inputs.radiusLaw = has('R');
  inputs.reference = has('P');
  return inputs;
}
} // namespace

TEST(KORCanonicProfileCase, SegmentAndCircleRowsFollowTheTable)
{
  const KORCanonCaseGuides guides;
  const KORCanonCaseRow rows[] = {
    // Segments: the count of limit guides decides first.
    {1, 2, "", 1},
    {1, 2, "MFaR", 1},
    {1, 1, "Fa", 2},
    {1, 1, "MFL", 2},
    {1, 1, "Ma", 0},  // an angle law needs the functional guide
    {1, 1, "Ml", 0},
    {1, 1, "M", 3},
    {1, 1, "F", 3},
    {1, 1, "MR", 3},  // the radius law is no segment law
    {1, 1, "P", 4},
    {1, 1, "S", 4},
    {1, 1, "", 0},
    {1, 0, "MF", 0},
    {1, 3, "", 0},
    // Circles.
    {2, 3, "", 1},
    {2, 3, "MFaAR", 1},
    {2, 2, "R", 2},
    {2, 2, "", 0},
    {2, 2, "MFaA", 0},
    {2, 0, "MFaA", 3},
    {2, 1, "MFaAR", 3},
    {2, 0, "MaAR", 0},  // no reference and a middle guide off any surface
    {2, 0, "MaARP", 5},
    {2, 0, "SMaAR", 5},
    {2, 0, "FR", 4},
    {2, 0, "MR", 4},
    {2, 0, "MaR", 4},
    {2, 0, "MFaR", 4},
    {2, 0, "F", 0},
    {2, 0, "M", 0},
    {2, 4, "MR", 4},
    // Other profile types make no case.
    {0, 2, "", 0},
    {3, 3, "R", 0},
  };
  for (const KORCanonCaseRow& row : rows)
  {
    EXPECT_EQ(KORCanonicProfileCase(KORCanonCaseInputsOf(row, guides)), row.expected)
      << "type " << row.type << ", " << row.limits << " limit guides, inputs \"" << row.inputs << "\"";
  }
}

TEST(KORCanonicProfileCase, OnlyAGuideWholeOnSurfacesLiesOnSurfaces)
{
  KORCanonCaseGuides guides;
  EXPECT_TRUE(KORCanonicProfileLiesOnSurfaces(guides.onCylinder));
  EXPECT_FALSE(KORCanonicProfileLiesOnSurfaces(guides.line));
  EXPECT_FALSE(KORCanonicProfileLiesOnSurfaces(nullptr));
  // A p-line followed by a line: one curve off the surfaces is enough.
  KORCurve* ruling = KORFrFCylinderRuling(guides.container.Factory());
  const KORMathPoint end = ruling->EvalPoint(KORFrFLimitsOf(ruling).GetEndParam());
  KORCurve* curves[2] = {ruling, guides.container.Segment(end, end + KORMathVector(1, 1, 1))};
  KORFrFCompositeCurve* mixed = CreateCompositeCurve(2, curves);
  EXPECT_FALSE(KORCanonicProfileLiesOnSurfaces(mixed));
  Remove(mixed);
}
