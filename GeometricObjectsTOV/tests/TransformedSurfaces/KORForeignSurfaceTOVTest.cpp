#include "Support/KORForeignSurfaceTestData.h"
#include "Support/KORSurfaceTestSupport.h"
#include "Support/KORTOVStreamImages.h"
#include "Support/KORTOVTestGeometry.h"

#include "KORCloneManager.h"
#include "KORError.h"
#include "KORForeignSurfaceData.h"
#include "KORForeignSurfaceTOV.h"
#include "KORIForeignSurface.h"
#include "KORKnotVector.h"
#include "KORMathFunctionXY.h"
#include "KORMathPolynomXY.h"
#include "KORMathTransformation2D.h"
#include "KORMathVector2D.h"
#include "KORProcOffsetSurface.h"
#include "KORRootContainerTOV.h"
#include "KORTOVAttributeDef.h"
#include "KORTOVDebug.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
class KORForeignSurfaceTOVTest : public KORSurfaceTest
{
protected:
  KORIForeignSurface* NewForeign(bool iKnotsV = false)
  {
    return Factory()->CreateForeignSurface(new KORForeignSurfaceTestData(iKnotsV));
  }
  static KORForeignSurfaceTOV* Impl(const KORBaseUnknown* iSurface) { return KORImplOf<KORForeignSurfaceTOV>(iSurface); }
};
} // namespace

TEST_F(KORForeignSurfaceTOVTest, TheGeometryIsThatOfTheData)
{
  KORIForeignSurface* surface = NewForeign();
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(Impl(surface)->GetType(), 250);
  for (const auto& [u, v] : {std::pair{0.0, 0.0}, {0.5, 1.5}, {2.0, 3.0}})
  {
    const KORSurfaceSample sample = KORSurfaceEvalAt(surface, u, v);
    KORExpectNearPoint(sample.point, KORForeignSurfaceTestData::PointAt(u, v), 1e-12);
    KORExpectNearVector(sample.du, KORMathVector(2.0 + 0.5 * v, 0.0, v), 1e-12);
    KORExpectNearVector(sample.dv, KORMathVector(0.5 * u, 1.0, u), 1e-12);
    KORExpectNearVector(sample.duv, KORMathVector(0.5, 0.0, 1.0), 1e-12);
    const KORMathVector normal = sample.du ^ sample.dv;
    KORExpectNearVector(KORMathVector(sample.normal), normal / normal.Norm(), 1e-12);
  }
  KORSurParam end;
  surface->GetEndLimit(end);
  EXPECT_EQ(end.GetParamU(), 2.0);
  EXPECT_EQ(end.GetParamV(), 3.0);

  // Changes of limits reach the subscribers as trims; an extrapolation only when the data moved.
  std::vector<std::string> journal;
  auto* watcher = new KORTOVTestGeometry("watcher", &journal);
  KORTOVAddToContainer(_working, watcher);
  watcher->RestOn(Impl(surface));
  KORSurLimits limits;
  limits.SetExtremities(0.5, 0.5, 1.5, 2.5, surface->GetParamReference());
  surface->SetLimits(limits);
  surface->GetEndLimit(end);
  EXPECT_EQ(end.GetParamU(), 1.5);
  const auto trims = [&] { return std::count(journal.begin(), journal.end(), "watcher trimmed"); };
  EXPECT_EQ(trims(), 1);
  EXPECT_EQ(surface->Extrapolate(KORMathVector2D(0.0, 0.0), nullptr), 0);
  EXPECT_EQ(trims(), 1);
  EXPECT_EQ(surface->Extrapolate(KORMathVector2D(1.0, 0.0), nullptr), 1);
  EXPECT_EQ(trims(), 2);
  surface->GetEndLimit(end);
  EXPECT_EQ(end.GetParamU(), 2.5);
  watcher->RestOn(nullptr);
}

TEST_F(KORForeignSurfaceTOVTest, PatchesFollowTheDataKnotVectors)
{
  KORIForeignSurface* surface = NewForeign(true);
  long offU = -1;
  long nbU = 0;
  long offV = -1;
  long nbV = 0;
  long nbAux = -1;
  Impl(surface)->GetEquationsSize(offU, nbU, offV, nbV, nbAux);
  EXPECT_EQ((std::vector<long>{offU, nbU, offV, nbV, nbAux}), (std::vector<long>{0, 1, 0, 3, 0}));
  surface->GetNumberOfComponent(nbU, nbV);
  EXPECT_EQ(nbU, 1);
  EXPECT_EQ(nbV, 3);
  // Patch 3 in v starts at v = 2.
  KORSurParam param;
  surface->CreateParam(0.5, 1, 0.25, 3, param);
  KORMathPoint point;
  surface->EvalPoint(param, point);
  KORExpectNearPoint(point, KORForeignSurfaceTestData::PointAt(0.5, 2.25), 1e-12);
}

TEST_F(KORForeignSurfaceTOVTest, WithoutDataEveryQuestionIsRefused)
{
  KORIForeignSurface* surface = NewForeign();
  const int alive = KORForeignSurfaceTestData::_Alive;
  Impl(surface)->Set(nullptr);
  EXPECT_EQ(KORForeignSurfaceTestData::_Alive, alive - 1) << "the data is released";
  EXPECT_EQ(Impl(surface)->GetAttrId(), &KORForeignSurfaceTestData::_UAID);
  for (const auto& call : std::vector<std::function<void()>>{
         [&] { surface->GetData(); }, [&] { KORSurfaceEvalAt(surface, 0.0, 0.0); },
         [&] {
           KORSurLimits limits;
           surface->GetMaxLimits(limits);
         }})
  {
    const KORRaised raised = KORRaisedBy(call);
    EXPECT_EQ(raised.key, "GeoObInInvalidPointer");
    EXPECT_EQ(raised.text, "KORForeignSurfaceData");
  }
}

TEST_F(KORForeignSurfaceTOVTest, AfterReadingTheDataIsFoundAgainOnFirstUse)
{
  KORIForeignSurface* surface = NewForeign();
  KORSurLimits limits;
  limits.SetExtremities(0.25, 0.5, 1.75, 2.0, surface->GetParamReference());
  surface->SetLimits(limits);
  const unsigned long tag = Impl(surface)->GetPersistentTag();
  const KORTOVBytes bytes = KORTOVWriteRoot(_root);
  const KORTOVStreamLayout layout(bytes);
  for (unsigned long record : layout.records)
  {
    if (KORTOVReadU32(bytes, record) == tag)
    {
      EXPECT_EQ(KORTOVBytes(bytes.begin() + static_cast<long>(record + 21),
                            bytes.begin() + static_cast<long>(record + 21 + 5 + 4 + 25)),
                KORTOVByteImage().U32(0).U8(1).Text("KORForeignSurfaceTestData").Bytes());
    }
  }

  KORRootContainerTOV* copy = NewRoot();
  ASSERT_EQ(KORTOVReadError(copy, bytes), 0u);
  auto* read = dynamic_cast<KORIForeignSurface*>(copy->GetFactory()->FindObjectFromTag(tag));
  ASSERT_NE(read, nullptr);
  KORSurParam end;
  read->GetEndLimit(end);
  EXPECT_EQ(end.GetParamU(), 1.75);
  KORExpectNearPoint(KORSurfaceEvalAt(read, 1.0, 1.0).point, KORForeignSurfaceTestData::PointAt(1.0, 1.0), 1e-12);

  // A copy holds a copy of the data.
  KORRootContainerTOV* other = NewRoot();
  {
    KORCloneManager manager(other->GetFactory(), KORCloneManager::KORCloneDuplicateAll);
    manager.Add(read, nullptr);
    manager.Run();
    auto* clone = dynamic_cast<KORIForeignSurface*>(manager.ReadImage(read));
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone->GetData(), read->GetData());
    KORExpectNearPoint(KORSurfaceEvalAt(clone, 1.0, 2.0).point, KORForeignSurfaceTestData::PointAt(1.0, 2.0), 1e-12);
  }
  CloseRoot(other);
  CloseRoot(copy);
}

TEST_F(KORForeignSurfaceTOVTest, AnUnknownIdentifierIsABindingFailure)
{
  KORIForeignSurface* surface = NewForeign();
  KORTOVBytes bytes = KORTOVWriteRoot(_root);
  const KORTOVStreamLayout layout(bytes);
  for (unsigned long record : layout.records)
    if (KORTOVReadU32(bytes, record) == Impl(surface)->GetPersistentTag())
    {
      ASSERT_EQ(bytes.at(record + 21 + 5 + 4), 'K');
      bytes.at(record + 21 + 5 + 4) = 'X';
    }
  KORRootContainerTOV* copy = NewRoot();
  KORTOVStream stream(bytes.data(), static_cast<unsigned long>(bytes.size()), 0);
  std::string key;
  std::vector<std::string> texts;
  try
  {
    copy->ReadFile(stream, nullptr);
  }
  catch (const KORError& error)
  {
    key = error.GetMsgId();
    for (int rank = 1; rank <= error.GetStringParameterCount(); ++rank)
      texts.push_back(error.GetStringParameter(rank));
  }
  CloseRoot(copy);
  EXPECT_EQ(key, "GeoObIntBindingFailed");
  EXPECT_EQ(texts, (std::vector<std::string>{"KORForeignSurfaceTestDomain", "KORIDomainBinder"}));
}

TEST_F(KORForeignSurfaceTOVTest, TheDumpHidesTheDataUnderTheTestSwitch)
{
  KORIForeignSurface* surface = NewForeign();
  KORTOVOutput output;
  output.CollectString();
  KORTOVDebug::SetXotStream(1);
  Impl(surface)->Dump(output);
  KORTOVDebug::SetXotStream(0);
  EXPECT_EQ(output.GetString(), " Foreign Surface  : " + std::to_string(Impl(surface)->GetPersistentTag()));
}

TEST_F(KORForeignSurfaceTOVTest, DataWithoutAnOffsetOfItsOwnGiveAProceduralOffset)
{
  KORIForeignSurface* surface = NewForeign();
  KORSurLimits limits;
  surface->GetLimits(limits);
  KORMathTransformation2D* map = nullptr;
  auto* offset = dynamic_cast<KORProcOffsetSurface*>(surface->CreateOffset(Factory(), 0.5, limits, map));
  ASSERT_NE(offset, nullptr);
  EXPECT_EQ(offset->GetReference(), surface);
  for (const auto& [u, v] : std::vector<std::pair<double, double>>{{0.5, 0.5}, {1.5, 2.0}})
  {
    // Su = A + v C, Sv = B + u C.
    const KORMathVector normal = KORMathVector(2.0 + 0.5 * v, 0.0, v) ^ KORMathVector(0.5 * u, 1.0, u);
    KORSurParam param;
    offset->CreateParam(u, v, param);
    KORMathPoint point;
    offset->EvalPoint(param, point);
    KORExpectNearPoint(point, KORForeignSurfaceTestData::PointAt(u, v) + (0.5 / normal.Norm()) * normal, 1e-12);
  }
}
