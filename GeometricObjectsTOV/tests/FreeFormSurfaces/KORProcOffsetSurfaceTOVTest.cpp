#include "Support/KOROffsetSurfaceTestFixture.h"

#include "KORLinearTransfoSurface.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMath3x3Matrix.h"
#include "KORMathBox.h"
#include "KORMathDirBox.h"
#include "KORMathFunctionXY.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathLine.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"
#include "KORProcOffsetSurface.h"
#include "KORProcOffsetSurfaceTOV.h"
#include "KORRawCollint.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORTOVOutput.h"
#include "KORTransfoManager.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace
{
class KORProcOffsetSurfaceTOVTest : public KOROffsetSurfaceTest
{
protected:
  KORProcOffsetSurface* ProcOffset(double iOffset, KORSurface* iBasis)
  {
    KORSurLimits limits;
    iBasis->GetLimits(limits);
    return Factory()->CreateProcOffsetSurface(iOffset, iBasis, limits);
  }
  static KORProcOffsetSurfaceTOV* Impl(const KORBaseUnknown* iSurface)
  {
    return KORImplOf<KORProcOffsetSurfaceTOV>(iSurface);
  }
};
} // namespace

TEST_F(KORProcOffsetSurfaceTOVTest, PointsDerivativesAndNormalsAreThoseOfTheOffsetOfTheBasis)
{
  KORTestPolySurfaceTOV* curved = Curved();
  const long before = ObjectCount();
  KORProcOffsetSurface* surface = ProcOffset(0.4, curved->Interface());
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(ObjectCount(), before + 1);
  EXPECT_EQ(Impl(surface)->GetType(), 215);
  EXPECT_TRUE(surface->IsATypeOf(0x060E0004u));
  EXPECT_EQ(surface->GetReference(), curved->Interface());
  EXPECT_EQ(surface->GetOffset(), 0.4);
  const double h = 1e-5;
  for (const auto& [u, v] : Samples())
  {
    const KORSurfaceSample s = KORSurfaceEvalAt(surface, u, v);
    KORExpectNearPoint(s.point, CurvedOffsetPoint(u, v, 0.4), 1e-13);
    // The point minus its base point is d times the basis's unit normal, which is also the normal.
    const KORSurfaceSample b = KORSurfaceEvalAt(curved->Interface(), u, v);
    KORExpectNearVector(s.point - b.point, 0.4 * KORMathVector(b.normal), 1e-13);
    KORExpectNearVector(s.normal, b.normal, 1e-15);
    const auto at = [&](double iU, double iV) { return KORSurfaceEvalAt(surface, iU, iV); };
    KORExpectNearVector(s.du, (at(u + h, v).point - at(u - h, v).point) / (2.0 * h), 1e-8);
    KORExpectNearVector(s.dv, (at(u, v + h).point - at(u, v - h).point) / (2.0 * h), 1e-8);
    KORExpectNearVector(s.duu, (at(u + h, v).du - at(u - h, v).du) / (2.0 * h), 1e-7);
    KORExpectNearVector(s.duv, (at(u, v + h).du - at(u, v - h).du) / (2.0 * h), 1e-7);
    KORExpectNearVector(s.dvv, (at(u, v + h).dv - at(u, v - h).dv) / (2.0 * h), 1e-7);
    // Third derivatives by differences of step 0.002.
    KORExpectNearVector(s.duuu, (at(u + h, v).duu - at(u - h, v).duu) / (2.0 * h), 1e-5);
    KORExpectNearVector(s.dvvv, (at(u, v + h).dvv - at(u, v - h).dvv) / (2.0 * h), 1e-5);
  }
  // With d = 0 the surface is the basis.
  KORProcOffsetSurface* zero = ProcOffset(0.0, curved->Interface());
  for (const auto& [u, v] : Samples())
  {
    const KORSurfaceSample s = KORSurfaceEvalAt(zero, u, v);
    const KORSurfaceSample b = KORSurfaceEvalAt(curved->Interface(), u, v);
    EXPECT_EQ(s.point, b.point);
    KORExpectNearVector(s.du, b.du, 1e-15);
    KORExpectNearVector(s.dvv, b.dvv, 1e-15);
  }
}

TEST_F(KORProcOffsetSurfaceTOVTest, TheOffsetOfAPlaneIsAParallelPlaneAndOfASphereALargerSphere)
{
  KORPlane* plane = Factory()->CreatePlane(KORMathPlane(KORMathPoint(0.0, 0.0, 0.0), KORMathVector(1.0, 0.0, 0.0),
                                                        KORMathVector(0.0, 1.0, 0.0)));
  KORSurLimits limits;
  limits.SetExtremities(-1.0, -1.0, 1.0, 1.0, plane->GetParamReference());
  KORProcOffsetSurface* flat = Factory()->CreateProcOffsetSurface(3.0, plane, limits);
  for (const auto& [u, v] : std::vector<std::pair<double, double>>{{0.0, 0.0}, {0.5, -0.7}, {-1.0, 1.0}})
  {
    const KORSurfaceSample s = KORSurfaceEvalAt(flat, u, v);
    KORExpectNearPoint(s.point, KORMathPoint(u, v, 3.0), 1e-14);
    KORExpectNearVector(s.du, KORMathVector(1.0, 0.0, 0.0), 1e-14);
    KORExpectNearVector(s.dv, KORMathVector(0.0, 1.0, 0.0), 1e-14);
    for (const KORMathVector& d : {s.duu, s.duv, s.dvv, s.duuu, s.duuv, s.duvv, s.dvvv})
      KORExpectNearVector(d, KORMathVector(), 1e-10);
  }

  KORSphere* sphere = Sphere();
  KORProcOffsetSurface* round = ProcOffset(0.5, sphere);
  for (const auto& [u, v] : std::vector<std::pair<double, double>>{{0.3, -0.5}, {2.0, 0.0}, {5.0, 2.5}})
    EXPECT_NEAR((KORSurfaceEvalAt(round, u, v).point - Centre()).Norm(), 2.5, 1e-13);
  // At the pole Su vanishes: the first derivatives are still answered, and the point is on the axis.
  KORSurParam pole;
  round->CreateParam(1.0, KORPI, pole);
  KORSurEvalLocal local;
  KORSurEvalCommand command;
  command.OrderEvalFirstDeriv();
  round->EvalLocal(pole, command, local);
  KORMathPoint top;
  local.GetPoint(top);
  KORExpectNearPoint(top, Centre() + KORMathVector(0.0, 0.0, 2.5), 1e-12);
  KORMathVector du;
  KORMathVector dv;
  local.GetFirstDerivU(du);
  local.GetFirstDerivV(dv);
  EXPECT_TRUE(std::isfinite(du.Norm()) && std::isfinite(dv.Norm()));
  EXPECT_LT(du.Norm(), 1e-9);
  // Along a meridian through the pole the surface runs horizontally.
  EXPECT_NEAR(dv.GetZ(), 0.0, 1e-9);
  EXPECT_GT(dv.Norm(), 0.5);
}

TEST_F(KORProcOffsetSurfaceTOVTest, OffsetsOfOffsetsAddUpAndABasisIsRequired)
{
  KORTestPolySurfaceTOV* curved = Curved();
  KORProcOffsetSurface* first = ProcOffset(0.3, curved->Interface());
  KORProcOffsetSurface* second = ProcOffset(0.2, first);
  EXPECT_EQ(second->GetReference(), curved->Interface());
  EXPECT_DOUBLE_EQ(second->GetOffset(), 0.5);
  for (const auto& [u, v] : Samples())
    KORExpectNearPoint(KORSurfaceEvalAt(second, u, v).point, CurvedOffsetPoint(u, v, 0.5), 1e-13);

  const long before = ObjectCount();
  KORSurLimits limits;
  curved->GetLimits(limits);
  EXPECT_EQ(KORRaisedBy([&] { Factory()->CreateProcOffsetSurface(1.0, nullptr, limits); }).id, 0x20001u);
  EXPECT_EQ(ObjectCount(), before);
}

TEST_F(KORProcOffsetSurfaceTOVTest, PatchEquationsAndBoxesHoldTheSurface)
{
  KORTestPolySurfaceTOV* curved = Curved();
  KORProcOffsetSurface* surface = ProcOffset(-0.6, curved->Interface());
  long sizes[5] = {-1, -1, -1, -1, -1};
  Impl(surface)->GetEquationsSize(sizes[0], sizes[1], sizes[2], sizes[3], sizes[4]);
  EXPECT_EQ((std::vector<long>(sizes, sizes + 5)), (std::vector<long>{0, 3, 0, 2, 0}));
  long nbU = 0;
  long nbV = 0;
  surface->GetNumberOfComponent(nbU, nbV);
  EXPECT_EQ(nbU, 3);
  EXPECT_EQ(nbV, 2);
  {
    const KORSurfaceTOV::EquationLock lock(*Impl(surface));
    EXPECT_EQ(curved->GetUseCount(), 1) << "the basis is locked with the surface";
    const KORMathFunctionXY* f[3] = {};
    surface->GetEquation(2, 2, f[0], f[1], f[2]);
    ASSERT_TRUE(f[0] && f[1] && f[2]);
    EXPECT_STREQ(f[0]->IsA(), "KOROffsetSurfaceTOVFunctionXY");
    // Local (0.25, 0.3) of patch (2, 2) is the global (1.25, 0.8).
    KORExpectNearPoint(KORMathPoint(f[0]->Eval(0.25, 0.3), f[1]->Eval(0.25, 0.3), f[2]->Eval(0.25, 0.3)),
                       CurvedOffsetPoint(1.25, 0.8, -0.6), 1e-13);
  }
  EXPECT_EQ(curved->GetUseCount(), 0);

  // New limits are a trim: the patch equations stay; a change of the basis drops them.
  const KORMathFunctionXY* kept[3] = {};
  {
    const KORSurfaceTOV::EquationLock lock(*Impl(surface));
    surface->GetEquation(2, 2, kept[0], kept[1], kept[2]);
  }
  KORSurLimits limits;
  limits.SetExtremities(0.5, 0.25, 2.5, 0.75, surface->GetParamReference());
  surface->SetLimits(limits);
  EXPECT_TRUE(Impl(surface)->IsEquationComputed(2, 2));
  curved->IsModified();
  EXPECT_FALSE(Impl(surface)->IsEquationComputed(2, 2));
  KORMathBox whole;
  Impl(surface)->GetBoundingBox(whole);
  KORMathBox own;
  surface->GetBox(limits, own);
  EXPECT_TRUE(own.IsContaining(whole, 1e-12) && whole.IsContaining(own, 1e-12));
  KORSurLimits part;
  part.SetExtremities(1.2, 0.3, 1.8, 0.6, surface->GetParamReference());
  KORMathBox partBox;
  surface->GetBox(part, partBox);
  KORMathBox patch;
  surface->GetInternalMaxBoundingBox(3, 1, patch);
  for (int i = 0; i <= 20; ++i)
    for (int j = 0; j <= 10; ++j)
    {
      const double u = 0.5 + 0.1 * i;
      const double v = 0.25 + 0.05 * j;
      const KORMathPoint point = KORSurfaceEvalAt(surface, u, v).point;
      EXPECT_TRUE(whole.IsContaining(point)) << u << " " << v;
      if (u >= 1.2 && u <= 1.8 && v >= 0.3 && v <= 0.6)
      {
        EXPECT_TRUE(partBox.IsContaining(point)) << u << " " << v;
      }
      const double pu = 2.0 + 0.05 * i;
      const double pv = 0.05 * j;
      EXPECT_TRUE(patch.IsContaining(KORSurfaceEvalAt(surface, pu, pv).point)) << pu << " " << pv;
    }
  EXPECT_LT(partBox.GetDiagonalLength(), whole.GetDiagonalLength());

  // The direction box is full and says so at every call.
  std::ostringstream captured;
  std::ostream* previous = KORTOVOutput::_std_out.SetStream(&captured);
  KORMathDirBox directions;
  surface->GetDirBox(directions);
  surface->GetDirBox(directions);
  KORTOVOutput::_std_out.SetStream(previous);
  EXPECT_EQ(captured.str(), "Warning. KORProcOffsetSurfaceTOV::GetDirBox returns a full direction box.\n"
                            "Warning. KORProcOffsetSurfaceTOV::GetDirBox returns a full direction box.\n");
  EXPECT_TRUE(directions.IsContaining(KORMathVector(0.0, 0.0, -1.0)));
}

TEST_F(KORProcOffsetSurfaceTOVTest, IsoCurvesAndGridsAreTakenOnTheSurface)
{
  KORTestPolySurfaceTOV* curved = Curved();
  KORProcOffsetSurface* surface = ProcOffset(0.25, curved->Interface());
  KORSurLimits limits;
  limits.SetExtremities(0.5, 0.25, 2.5, 0.75, surface->GetParamReference());
  surface->SetLimits(limits);
  KORSurParam through;
  surface->CreateParam(1.5, 0.6, through);
  KORCurve* iso = surface->ExtractIsoParametricCurve(KORIsoParameterV, through, Factory());
  ASSERT_NE(iso, nullptr);
  KORCrvParam start;
  KORCrvParam end;
  iso->GetStartLimit(start);
  iso->GetEndLimit(end);
  KORExpectNearPoint(KOREvalAt(iso, start.GetParam()).point, CurvedOffsetPoint(0.5, 0.6, 0.25), 1e-12);
  KORExpectNearPoint(KOREvalAt(iso, end.GetParam()).point, CurvedOffsetPoint(2.5, 0.6, 0.25), 1e-12);

  KORMathGridOfPoints points(3, 2);
  KORMathGridOfVectors first(3, 4);
  surface->Eval(limits, 3, &points, &first, nullptr);
  for (long i = 0; i < 3; ++i)
    for (long j = 0; j < 2; ++j)
    {
      const double u = 0.5 + static_cast<double>(i);
      const double v = 0.25 + 0.5 * static_cast<double>(j);
      const KORSurfaceSample sample = KORSurfaceEvalAt(surface, u, v);
      KORExpectNearPoint(points.GetPoint(i, j), CurvedOffsetPoint(u, v, 0.25), 1e-12);
      const long node = i + 3 * j;
      KORExpectNearVector(first.GetVector((2 * node) / 4, (2 * node) % 4), sample.du, 1e-12);
      KORExpectNearVector(first.GetVector((2 * node + 1) / 4, (2 * node + 1) % 4), sample.dv, 1e-12);
    }
}

TEST_F(KORProcOffsetSurfaceTOVTest, MovesScaleTheOffsetWithTheBasisAndOtherMapsGiveALinearImage)
{
  KORSphere* sphere = Sphere();
  KORProcOffsetSurface* surface = ProcOffset(0.5, sphere);
  const KORMathTransformation similitude =
    KORMathTransformation(KORMathPoint(1.0, 0.0, 0.0), 2.0) *
    KORMathTransformation(0.7, KORMathLine(KORMathPoint(0.0, 1.0, 0.0), KORMathVector(1.0, 2.0, 3.0)));
  {
    KORTransfoManager manager(similitude, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    manager.Add(surface, nullptr);
    manager.Run();
    KORSurface* image = nullptr;
    KORMathTransformation2D* map = nullptr;
    manager.ComputeUV(surface, image, map);
    ASSERT_EQ(image, surface);
  }
  EXPECT_DOUBLE_EQ(surface->GetOffset(), 1.0);
  const KORMathPoint centre = similitude.Apply(Centre());
  for (const auto& [u, v] : std::vector<std::pair<double, double>>{{0.3, -0.5}, {2.0, 0.0}, {5.0, 2.5}})
    EXPECT_NEAR((KORSurfaceEvalAt(surface, u, v).point - centre).Norm(), 5.0, 1e-12);

  // A shear: a linear-transformation surface of this one, which stays as it was.
  const KORMathTransformation shear(KORMath3x3Matrix(1.0, 0.5, 0.0, 0.2, 1.0, 0.0, 0.0, -0.3, 2.0),
                                    KORMathVector(1.0, -2.0, 0.5));
  const KORMathPoint before = KORSurfaceEvalAt(surface, 2.0, 1.0).point;
  KORTransfoManager manager(shear, Factory(), KORTransfoManager::KORTransfoDuplicateAll);
  manager.Add(surface, nullptr);
  manager.Run();
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  manager.ComputeUV(surface, image, map);
  ASSERT_NE(dynamic_cast<KORLinearTransfoSurface*>(image), nullptr);
  KORExpectNearPoint(KORSurfaceEvalAt(image, 2.0, 1.0).point, shear.Apply(before), 1e-12);
  EXPECT_EQ(KORSurfaceEvalAt(surface, 2.0, 1.0).point, before);
  EXPECT_EQ(KORRaisedBy([&] { Impl(surface)->Move3D(manager); }).id, 0x20008u);
}

TEST_F(KORProcOffsetSurfaceTOVTest, RecordsReadBackAndOldRecordsGiveTheSameLimits)
{
  KORPlane* plane = Plane();
  KORProcOffsetSurface* surface = ProcOffset(1.5, plane);
  KORSurLimits limits;
  limits.SetExtremities(-0.5, 0.5, 1.5, 2.5, surface->GetParamReference());
  surface->SetLimits(limits);
  const KORTOVBytes bytes = KORTOVWriteRoot(_root);
  const unsigned long record = RecordData(bytes, TagOf(surface));
  ASSERT_NE(record, 0u);
  EXPECT_EQ(KORTOVReadU32(bytes, record), 1u);
  EXPECT_EQ(KORTOVReadU32(bytes, record + 4), TagOf(plane));
  const double expected[5] = {1.5, -0.5, 0.5, 1.5, 2.5};
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(DoubleAt(bytes, record + 8 + 8 * static_cast<unsigned long>(k)), expected[k]) << k;

  // The same record with four patch numbers after the limits (mono-patch plane: 1).
  KORTOVByteImage patches;
  patches.U32(1).U32(1).U32(1).U32(1);
  for (const KORTOVBytes& image : {bytes, ResizedRecord(bytes, TagOf(surface), 16, patches.Bytes())})
  {
    KORRootContainerTOV* copy = Root();
    ASSERT_EQ(KORTOVReadError(copy, image), 0u);
    auto* read = ReadBack<KORProcOffsetSurface>(copy, surface);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(KORSurfaceDumpOf(read), KORSurfaceDumpOf(surface));
    for (const auto& [u, v] : Samples())
      EXPECT_EQ(KORSurfaceEvalAt(read, u, v).point, KORSurfaceEvalAt(surface, u, v).point);
  }

  // A record without its basis is refused.
  KORTOVBytes corrupt = bytes;
  KORTOVPatchU32(corrupt, record, 0);
  KORRootContainerTOV* copy = Root();
  EXPECT_EQ(KORRaisedBy([&] { KORTOVReadError(copy, corrupt); }).key, "GeoObIntInvalidParameterValue");
}

TEST_F(KORProcOffsetSurfaceTOVTest, TheDumpAndTheLinkNameTheBasis)
{
  KORPlane* plane = Plane();
  KORProcOffsetSurface* surface = ProcOffset(1.5, plane);
  EXPECT_EQ(KORSurfaceDumpOf(surface), " Dump OffsetSurface values : \n"
                                       " --------------------------- \n"
                                       " Offset is 1.5\n"
                                       " Reference is KORPlaneTOV" +
                                         std::to_string(TagOf(plane)) +
                                         "\n"
                                         " Trimmed by \n"
                                         " MinU = -1 / MaxU = 2\n"
                                         " MinV = 0 / MaxV = 3\n");
  KORListPtrKORITOVObject links;
  KORRawCollint kinds;
  KORListValKORString names;
  Impl(surface)->GetLinksTOV(links, KORTOVLinkType(0), &kinds, &names);
  ASSERT_EQ(links.Size(), 1);
  EXPECT_EQ(links[1], plane);
  EXPECT_EQ(kinds[1], 0);
  EXPECT_EQ(std::string(names[1].CastToCharPtr()), "Reference");
}
