#include "Support/KORGenericFilletTestSupport.h"

#include "KORCloneManager.h"
#include "KORMathBox.h"
#include "KORMathTransformation.h"
#include "KORSurLimits.h"
#include "Support/KORTOVStreamImages.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

// The generic fillet's boxes, offsets, editing, copies, moves, dump and record.

namespace
{
// Every sampled point of the current limits of a surface lies in the box.
void GenericFilletExpectBoxHolds(const KORSurface* iSurface, const KORSurLimits& iLimits, const KORMathBox& iBox)
{
  ASSERT_FALSE(iBox.IsEmpty());
  double uLow = 0.0;
  double vLow = 0.0;
  double uHigh = 0.0;
  double vHigh = 0.0;
  iLimits.GetExtremities(uLow, vLow, uHigh, vHigh);
  for (int i = 0; i <= 20; ++i)
    for (int j = 0; j <= 10; ++j)
    {
      KORSurParam param;
      iSurface->CreateParam(uLow + (uHigh - uLow) * i / 20.0, vLow + (vHigh - vLow) * j / 10.0, param);
      KORMathPoint point;
      iSurface->EvalPoint(param, point);
      EXPECT_TRUE(iBox.IsContaining(point)) << i << " " << j;
    }
}
} // namespace

TEST_F(KORGenericFilletTest, BoxesHoldTheSurface)
{
  KORGenericFillet* fillet = NewFillet(KORGenericFilletTwisted({0.0, 0.7, 1.5, 2.0}));
  KORSurLimits limits;
  fillet->GetLimits(limits);
  KORMathBox box;
  fillet->GetBoundingBox(box);
  GenericFilletExpectBoxHolds(fillet, limits, box);
  // The box of the current limits is entry 0 of the table.
  KORMathBox same;
  fillet->GetBox(limits, same);
  EXPECT_EQ(same.GetLow(), box.GetLow());
  EXPECT_EQ(same.GetHigh(), box.GetHigh());
  // Each arc over its maximal limits.
  for (long arc = 1; arc <= 3; ++arc)
  {
    KORSurLimits arcLimits;
    fillet->GetInternalMaxLimits(arc, 1, arcLimits);
    KORMathBox arcBox;
    fillet->GetInternalMaxBoundingBox(arc, 1, arcBox);
    GenericFilletExpectBoxHolds(fillet, arcLimits, arcBox);
  }
  // Any limits inside, and trimmed limits whose box does not grow.
  const KORSurLimits part(KORMathPoint2D(0.3, 0.1), KORMathPoint2D(1.2, 0.9), Impl(fillet)->GetParamReference(),
                          KORNoVerification);
  KORMathBox partBox;
  fillet->GetBox(part, partBox);
  GenericFilletExpectBoxHolds(fillet, part, partBox);
  fillet->SetLimits(part);
  KORMathBox trimmed;
  fillet->GetBoundingBox(trimmed);
  GenericFilletExpectBoxHolds(fillet, part, trimmed);
  EXPECT_TRUE(box.IsContaining(trimmed, 1e-9));

  // Beyond the traces the boxes come from the interval images, and still hold the surface.
  KORGenericFillet* extended = NewFillet(KORGenericFilletTwisted({0.0, 1.0, 2.0}));
  EXPECT_EQ(extended->ExtrapolV(2.5), 1);
  const KORSurLimits beyond(KORMathPoint2D(0.0, -0.0), KORMathPoint2D(2.0, 2.5), Impl(extended)->GetParamReference(),
                            KORNoVerification);
  extended->SetLimits(beyond);
  KORMathBox wide;
  extended->GetBoundingBox(wide);
  GenericFilletExpectBoxHolds(extended, beyond, wide);
}

TEST_F(KORGenericFilletTest, OffsetMovesTheTracesAlongTheirRadii)
{
  // Orientation -1: the normal points away from the centre, an offset d grows the radius to r + d.
  KORGenericFillet* fillet = NewFillet(KORGenericFilletCorner({0.0, 1.0, 2.0}, 2.0, true));
  ASSERT_EQ(fillet->GetSurfaceOrientation(), -1);
  KORSurLimits limits;
  fillet->GetLimits(limits);
  KORMathTransformation2D* mapping = reinterpret_cast<KORMathTransformation2D*>(&limits);
  KORSurface* offset = fillet->CreateOffset(Factory(), 0.5, limits, mapping);
  EXPECT_EQ(mapping, nullptr);
  ASSERT_NE(offset, nullptr);
  const KORGenericFilletTOVData& data = Impl(offset)->GetData();
  EXPECT_DOUBLE_EQ(data.meanRadius, 2.0);
  EXPECT_EQ(data.minV, 0.0);
  EXPECT_DOUBLE_EQ(data.maxV, 2.0);
  for (double u : {0.0, 0.6, 2.0})
    for (double v : {0.0, 0.8, 2.0})
    {
      const KORMathPoint p = KORSurfacePointAt(offset, u, v);
      EXPECT_NEAR(std::hypot(p.GetX() - 2.0, p.GetZ() - 2.0), 2.5, 1e-12);
      // The same fraction of the section as on the original surface, along its normal.
      KORMathDirection normal;
      fillet->EvalNormal(KORSurfaceParamAt(fillet, u, v), normal);
      KORExpectNearPoint(p, KORSurfacePointAt(fillet, u, v) + 0.5 * normal, 1e-12);
    }
  // Offset 0: the same rows.
  KORSurface* same = fillet->CreateOffset(Factory(), 0.0, limits, mapping);
  EXPECT_EQ(Impl(same)->GetData().values, Impl(fillet)->GetData().values);
  EXPECT_EQ(Impl(same)->GetData().firstDerivs, Impl(fillet)->GetData().firstDerivs);
  // Through every centre: refused.
  EXPECT_EQ(KORRaisedBy([&] { fillet->CreateOffset(Factory(), -2.0, limits, mapping); }).text, "Fillet Radius");
}

TEST_F(KORGenericFilletTest, OffsetDerivativesFollowTheMovedTraces)
{
  KORGenericFillet* fillet = NewFillet(KORGenericFilletTwisted({0.0, 1.0, 2.0}));
  KORSurLimits limits;
  fillet->GetLimits(limits);
  KORMathTransformation2D* mapping = nullptr;
  KORSurface* offset = fillet->CreateOffset(Factory(), 0.3, limits, mapping);
  // Exact derivatives of C + (1 + d / |T - C|) (T - C): the offset traces are again C2 quintics whose
  // rows stay at distance r(u) + d from their centres.
  const KORGenericFilletTOVData& data = Impl(offset)->GetData();
  const double sign = fillet->GetSurfaceOrientation() == 1 ? -1.0 : 1.0;
  for (long k = 0; k < data.count; ++k)
  {
    const double* row = data.Row(data.values, k);
    const double* original = Impl(fillet)->GetData().Row(Impl(fillet)->GetData().values, k);
    const double r = std::hypot(original[0] - original[6], original[1] - original[7], original[2] - original[8]);
    EXPECT_NEAR(std::hypot(row[0] - row[6], row[1] - row[7], row[2] - row[8]), r + sign * 0.3, 1e-12);
  }
  // Finite differences of the moved trace against the stored derivatives.
  const auto trace = [&](double u)
  {
    const KORGenericFilletRows rows = KORGenericFilletTwisted({u});
    const double* t = rows.values[0].data();
    const KORMathVector rho(t[0] - t[6], t[1] - t[7], t[2] - t[8]);
    return KORMathPoint(t[6], t[7], t[8]) + (1.0 + sign * 0.3 / rho.Norm()) * rho;
  };
  const double h = 1e-5;
  const double* first = data.Row(data.firstDerivs, 1);
  KORExpectNearVector(KORMathVector(first[0], first[1], first[2]), (trace(1.0 + h) - trace(1.0 - h)) / (2.0 * h),
                      1e-8);
  const double* second = data.Row(data.secondDerivs, 1);
  KORExpectNearVector(KORMathVector(second[0], second[1], second[2]),
                      ((trace(1.0 + h) - trace(1.0)) - (trace(1.0) - trace(1.0 - h))) / (h * h),
                      1e-4);
}

TEST_F(KORGenericFilletTest, AddOnePointAndCreationData)
{
  KORGenericFillet* fillet = NewFillet(KORGenericFilletCorner({0.0, 1.0, 2.0}, 1.0));
  const KORGenericFilletRows extra = KORGenericFilletCorner({-1.0, 1.5, 3.0}, 1.0);
  const auto add = [&](long iPosition, double iU, std::size_t iRow)
  {
    return fillet->AddOnePoint(iPosition, iU, extra.values[iRow].data(), extra.first[iRow].data(),
                               extra.second[iRow].data(), 0, 3, 6, 9);
  };
  EXPECT_EQ(add(0, 0.0, 0), 0);
  EXPECT_EQ(add(1, 1.5, 1), 0);
  EXPECT_EQ(add(3, 2.0, 2), 0);
  EXPECT_EQ(add(4, 3.0, 2), 0);
  {
    // Refused while an equation is open.
    KORSurfaceTOV::EquationLock lock(*Impl(fillet));
    EXPECT_EQ(add(0, -1.0, 0), 0);
  }
  EXPECT_EQ(Impl(fillet)->GetData().count, 3);
  EXPECT_EQ(add(0, -1.0, 0), 1);
  EXPECT_EQ(Impl(fillet)->GetData().startU, -1.0);
  EXPECT_EQ(add(3, 1.5, 1), 1);
  EXPECT_EQ(Impl(fillet)->GetData().count, 5);
  for (double u : {-1.0, -0.5, 1.2, 1.5, 2.0})
    KORExpectNearPoint(KORSurfacePointAt(fillet, u, 0.0), KORMathPoint(1.0, u, 0.0), 1e-12);

  // The creation data rebuild the same surface.
  KORMathSetOfPointsND parameters;
  KORMathSetOfPointsND values;
  KORMathSetOfPointsND first;
  KORMathSetOfPointsND second;
  fillet->GetCreationData(parameters, values, first, second);
  ASSERT_EQ(parameters.GetNumberOfPoints(), 5);
  EXPECT_EQ(values.GetDimension(), 10);
  KORGenericFillet* rebuilt = Factory()->CreateGenericFillet(&parameters, &values, &first, &second, 0, 3, 6, 9);
  EXPECT_EQ(Impl(rebuilt)->GetData().values, Impl(fillet)->GetData().values);
  EXPECT_EQ(Impl(rebuilt)->GetData().secondDerivs, Impl(fillet)->GetData().secondDerivs);
  EXPECT_EQ(Impl(rebuilt)->GetData().meanRadius, Impl(fillet)->GetData().meanRadius);
  EXPECT_EQ(KORSurfacePointAt(rebuilt, 1.7, 0.3), KORSurfacePointAt(fillet, 1.7, 0.3));
}

TEST_F(KORGenericFilletTest, ClonesAndMoves)
{
  KORGenericFillet* fillet = NewFillet(KORGenericFilletTwisted({0.0, 1.0, 2.0}));
  const long orientation = fillet->GetSurfaceOrientation();
  KORCloneManager cloner(Factory(), KORCloneManager::KORCloneDuplicateAll);
  cloner.Add(fillet, nullptr);
  cloner.Run();
  auto* clone = dynamic_cast<KORGenericFillet*>(cloner.ReadImage(fillet));
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(KORSurfacePointAt(clone, 0.7, 0.4), KORSurfacePointAt(fillet, 0.7, 0.4));
  const KORGenericFilletRows extra = KORGenericFilletTwisted({3.0});
  ASSERT_EQ(clone->AddOnePoint(3, 3.0, extra.values[0].data(), extra.first[0].data(), extra.second[0].data(), 0, 3,
                               6, 9),
            1);
  EXPECT_EQ(Impl(fillet)->GetData().count, 3);

  // A rotation keeps the orientation, a mirror reverses it; the moved surface evaluates to the moved
  // points.
  const double c = std::cos(0.4);
  const double s = std::sin(0.4);
  const KORMathTransformation rotation(c, s, 0, -s, c, 0, 0, 0, 1, 1, 2, 3);
  const KORMathTransformation mirror(1, 0, 0, 0, 1, 0, 0, 0, -1, 0, 0, 0);
  for (const auto& [transformation, sign] : {std::pair{rotation, 1L}, std::pair{mirror, -1L}})
  {
    KORGenericFillet* moved = NewFillet(KORGenericFilletTwisted({0.0, 1.0, 2.0}));
    KORTransfoManager manager(transformation, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    manager.Add(moved, nullptr);
    KORTOVObject::GetImpl(moved)->Move3D(manager);
    EXPECT_EQ(moved->GetSurfaceOrientation(), sign * orientation);
    for (double u : {0.1, 1.3})
      for (double v : {0.0, 0.5})
      {
        KORExpectNearPoint(KORSurfacePointAt(moved, u, v),
                           transformation.Apply(KORSurfacePointAt(fillet, u, v)), 1e-12);
        // The stored orientation still matches the normal, as computed afresh.
        KORMathDirection normal;
        moved->EvalNormal(KORSurfaceParamAt(moved, u, v), normal);
        KORMathDirection original;
        fillet->EvalNormal(KORSurfaceParamAt(fillet, u, v), original);
        KORExpectNearVector(normal, static_cast<double>(sign) * transformation.Apply(KORMathVector(original)),
                            1e-12);
      }
  }
}

TEST_F(KORGenericFilletTest, RecordsReadBackAsTheyWereWritten)
{
  KORRootContainerTOV* source = OtherRoot();
  KORGenericFillet* fillet = NewFillet(KORGenericFilletTwisted({0.0, 1.0, 2.0}), source->GetFactory());
  fillet->ExtrapolV(2.0);
  const KORTOVBytes bytes = KORTOVWriteRoot(source);
  // Count, N, the knot vector, 3 x 30 doubles, 5 doubles, the orientation, min and max V.
  const std::size_t record = OnlyRecordOf(bytes, KORTOVReadU32(bytes, KORTOVStreamLayout(bytes).records[0] + 12));
  EXPECT_EQ(KORTOVReadU32(bytes, record), 0u);
  EXPECT_EQ(KORTOVReadU32(bytes, record + 4), 3u);
  const uint32_t length = KORTOVReadU32(bytes, KORTOVStreamLayout(bytes).records[0] + 12);
  const auto doubleAt = [&](std::size_t iOffset)
  {
    double value = 0.0;
    std::memcpy(&value, &bytes[record + length - iOffset], 8);
    return value;
  };
  EXPECT_EQ(doubleAt(8), 2.0);
  EXPECT_EQ(doubleAt(16), 0.0);
  EXPECT_EQ(static_cast<int32_t>(KORTOVReadU32(bytes, record + length - 20)), fillet->GetSurfaceOrientation());

  KORRootContainerTOV* copy = RoundTrip(source);
  ASSERT_NE(copy, nullptr);
  auto* read = dynamic_cast<KORGenericFillet*>(copy->GetFactory()->FindObjectFromTag(fillet->GetPersistentTag()));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(KORSurfaceDumpOf(read), KORSurfaceDumpOf(fillet));
  for (double u : {0.0, 0.8, 2.0})
    for (double v : {-0.1, 0.7, 2.0})
      EXPECT_EQ(KORSurfacePointAt(read, u, v), KORSurfacePointAt(fillet, u, v));

  // Without orientation, min V and max V: the orientation comes back on first need, V from the
  // limits.
  KORRootContainerTOV* old = OtherRoot();
  ASSERT_EQ(KORTOVReadError(old, KORTOVWithoutRecordTail(bytes, 20)), 0u);
  auto* older = dynamic_cast<KORGenericFillet*>(old->GetFactory()->FindObjectFromTag(fillet->GetPersistentTag()));
  ASSERT_NE(older, nullptr);
  EXPECT_EQ(Impl(older)->GetData().orientation, 0);
  EXPECT_EQ(Impl(older)->GetData().minV, 0.0);
  EXPECT_EQ(Impl(older)->GetData().maxV, Impl(fillet)->GetData().meanRadius);
  EXPECT_EQ(older->GetSurfaceOrientation(), fillet->GetSurfaceOrientation());
  EXPECT_EQ(older->GetSurfaceOrientation(), fillet->GetSurfaceOrientation());

  // A count that is not the knot count, or a value that is not a number, is refused.
  KORTOVBytes wrongCount = bytes;
  KORTOVPatchU32(wrongCount, static_cast<unsigned long>(record + 4), 4);
  KORTOVBytes notANumber = bytes;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::memcpy(&notANumber[record + length - 60], &nan, 8);
  for (const KORTOVBytes& corrupt : {wrongCount, notANumber})
  {
    KORRootContainerTOV* refused = OtherRoot();
    EXPECT_EQ(KORRaisedBy([&] { KORTOVReadError(refused, corrupt); }).key, "GeoObIntInvalidParameterValue");
  }
}

TEST_F(KORGenericFilletTest, DumpNamesEveryField)
{
  KORGenericFillet* fillet = NewFillet(KORGenericFilletCorner({0.0, 1.0}, 2.0));
  const std::string dump = KORSurfaceDumpOf(fillet);
  const char* lines[] = {"  Dump GenericFillet values : \n  ------------------  \n U  = [ 0 , 1 ]\n V  = [ 0 , 2 ]\n",
                         "   MeanRadius =  2\n   Orientation =  1\n   MinV =  0\n   MaxV =  2\n",
                         "        Number of Knots  = 2\n        Degree           = 5\n",
                         " Knot Vector defines 1 Arc(s)  ranked from 1  to  1\n",
                         " Knot:  2 Value= 1Mult=  6\n",
                         " Number of definition  points = 2\n Spline points\n ---- Point number 1\n",
                         "Trace1 ---> [ 2, 0, 0]\nTrace2 ---> [ 0, 0, 2]\nCenter ---> [ 2, 0, 2]\n",
                         "dTrace1 --> [ 0, 1, 0]\n",
                         "d2Center -> [ 0, 0, 0]\nSectorU --> 1.5708",
                         "dSectorU -> 0\nd2SectorU > 0\n"};
  for (const char* line : lines)
    EXPECT_NE(dump.find(line), std::string::npos) << line << dump;
}
