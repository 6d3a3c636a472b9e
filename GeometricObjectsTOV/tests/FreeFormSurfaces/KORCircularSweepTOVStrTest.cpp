#include "Support/KORCircularSweepTestSupport.h"

#include "KORCloneManager.h"
#include "KORMathTransformation.h"
#include "Support/KORTOVStreamImages.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

// The circular sweep's copies, moves, dump and record.

TEST_F(KORCircularSweepTest, ClonesAndMoves)
{
  const std::vector<double> parameters = {0.0, 1.0, 3.0};
  KORCircularSweep* sweep = NewSweep(KORCircularSweepTwisted(), parameters);
  KORCloneManager cloner(Factory(), KORCloneManager::KORCloneDuplicateAll);
  cloner.Add(sweep, nullptr);
  cloner.Run();
  auto* clone = dynamic_cast<KORCircularSweep*>(cloner.ReadImage(sweep));
  ASSERT_NE(clone, nullptr);
  ASSERT_NE(clone, sweep);
  EXPECT_EQ(KORSurfacePointAt(clone, 0.7, 0.4), KORSurfacePointAt(sweep, 0.7, 0.4));
  EXPECT_EQ(Impl(clone)->GetData().tangents, Impl(sweep)->GetData().tangents);

  // A translation moves the centres only; a rotation turns the axes and the
  // tangents too. Either way the moved surface evaluates to the moved points,
  // and the clone stays where it was.
  const KORMathPoint cloned = KORSurfacePointAt(clone, 2.2, -0.3);
  const double c = std::cos(0.4);
  const double s = std::sin(0.4);
  const KORMathTransformation translation(1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 2, 3);
  const KORMathTransformation rotation(c, s, 0, -s, c, 0, 0, 0, 1, 1, 2, 3);
  for (const KORMathTransformation& transformation : {translation, rotation})
  {
    KORCircularSweep* moved = NewSweep(KORCircularSweepTwisted(), parameters);
    const KORCircularSweepTOVData before = Impl(moved)->GetData();
    KORTransfoManager manager(transformation, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    manager.Add(moved, nullptr);
    KORTOVObject::GetImpl(moved)->Move3D(manager);
    for (double u : {0.1, 1.3, 3.0})
      for (double v : {-1.0, 0.0, 0.5})
        KORExpectNearPoint(KORSurfacePointAt(moved, u, v), transformation.Apply(KORSurfacePointAt(sweep, u, v)), 1e-12);
    const KORCircularSweepTOVData& after = Impl(moved)->GetData();
    EXPECT_EQ(after.sectorTangents, before.sectorTangents);
    if (&transformation == &translation)
    {
      EXPECT_EQ(after.tangents, before.tangents);
      for (long k = 3; k < 9; ++k)
        EXPECT_EQ(after.sections.GetPoint(1)[k], before.sections.GetPoint(1)[k]);
      EXPECT_EQ(after.sections.GetPoint(1)[0], before.sections.GetPoint(1)[0] + 1.0);
    }
  }
  EXPECT_EQ(KORSurfacePointAt(clone, 2.2, -0.3), cloned);
}

TEST_F(KORCircularSweepTest, RecordsReadBackAsTheyWereWritten)
{
  KORRootContainerTOV* source = OtherRoot();
  const std::vector<double> parameters = {0.5, 2.0};
  KORCircularSweep* sweep = NewSweep(KORCircularSweepTwisted(), parameters, source->GetFactory());
  const KORTOVBytes bytes = KORTOVWriteRoot(source);
  // Count, n, the dimension, two point sets (3 longs and their doubles), the
  // knot vector (5 longs, 2 doubles, 2 longs), 18 + 2 tangents, 4 limits and a
  // short.
  const uint32_t length = KORTOVReadU32(bytes, KORTOVStreamLayout(bytes).records[0] + 12);
  EXPECT_EQ(length, 434u);
  const std::size_t record = OnlyRecordOf(bytes, length);
  const auto longAt = [&](std::size_t iOffset) { return KORTOVReadU32(bytes, record + iOffset); };
  const auto doubleAt = [&](std::size_t iOffset)
  {
    double value = 0.0;
    std::memcpy(&value, &bytes[record + iOffset], 8);
    return value;
  };
  EXPECT_EQ(longAt(0), 0u);
  EXPECT_EQ(longAt(4), 2u);
  EXPECT_EQ(longAt(8), 9u);
  EXPECT_EQ(longAt(12), 9u);
  EXPECT_EQ(longAt(16), 2u);
  EXPECT_EQ(longAt(20), 0u);
  EXPECT_EQ(doubleAt(24), 0.5);      // x of the first centre
  EXPECT_EQ(longAt(168), 1u);        // the sectors' dimension
  EXPECT_EQ(longAt(196), 3u);        // the knot vector's degree
  EXPECT_EQ(longAt(208), 2u);        // its knot count
  EXPECT_EQ(doubleAt(400), 0.5);     // U start
  EXPECT_EQ(doubleAt(424), 1.0);     // V end
  EXPECT_EQ(bytes[record + 432], 0); // IsEnlarged
  EXPECT_EQ(bytes[record + 433], 0);

  KORRootContainerTOV* copy = RoundTrip(source);
  ASSERT_NE(copy, nullptr);
  auto* read = dynamic_cast<KORCircularSweep*>(copy->GetFactory()->FindObjectFromTag(sweep->GetPersistentTag()));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(KORSurfaceDumpOf(read), KORSurfaceDumpOf(sweep));
  EXPECT_EQ(Impl(read)->GetData().tangents, Impl(sweep)->GetData().tangents);
  for (double u : {0.5, 1.1, 2.0})
    for (double v : {-1.0, 0.3, 1.0})
      EXPECT_EQ(KORSurfacePointAt(read, u, v), KORSurfacePointAt(sweep, u, v));

  // A dimension other than 9, a point set of another count, or a tangent that
  // is not a number, is refused.
  KORTOVBytes wrongDimension = bytes;
  KORTOVPatchU32(wrongDimension, static_cast<unsigned long>(record + 8), 8);
  KORTOVBytes wrongCount = bytes;
  KORTOVPatchU32(wrongCount, static_cast<unsigned long>(record + 172), 3);
  KORTOVBytes notANumber = bytes;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::memcpy(&notANumber[record + 304], &nan, 8);
  const KORTOVBytes* corrupts[] = {&wrongDimension, &wrongCount, &notANumber};
  for (const KORTOVBytes* corrupt : corrupts)
  {
    KORRootContainerTOV* refused = OtherRoot();
    unsigned int error = 0;
    const KORRaised raised = KORRaisedBy([&] { error = KORTOVReadError(refused, *corrupt); });
    EXPECT_EQ(raised.key, "GeoObIntInvalidParameterValue") << error;
  }
}

TEST_F(KORCircularSweepTest, DumpNamesEveryField)
{
  KORCircularSweep* sweep = NewSweep(KORCircularSweepCylinder(), {0.0, 1.0});
  const std::string dump = KORSurfaceDumpOf(sweep);
  const char* lines[] = {"  Dump CircularSweep values : \n  ------------------  \n U  = [ 0 , 1 "
                         "]\n V  = [ -1 , 1 ]\n"
                         " IsEnlarged   = 0\n  Dump U Nodal Vector values : \n",
                         " Knot Vector defines 1 Arc(s)  ranked from 1  to  1\n",
                         " Number of definition  points = 2\n Spline points\n ---- Point number "
                         "1\n"
                         "    Points Center = [ 0 , 0 , 0 ] \n",
                         "    SectorU       = 0.85  dSectorU = 0\n",
                         "    Tangents Center = [ 0 , 0 , 1 ] \n",
                         " ---- Point number 2\n"};
  for (const char* line : lines)
    EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
}
