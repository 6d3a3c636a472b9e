#include "KORCloudOfPoints.h"
#include "KORCloudOlv.h"
#include "KORLegacyTestSupport.h"
#include "KORMathSetOfPointsND.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KORImplementationKORVA.h"
#include "KORMathVector.h"

#include <functional>
#include <vector>

using KORLegacyTest::LegacyCodeOf;
using KORLegacyTest::Served;

namespace
{
// A cloud of 1000 points along a tilted helix off the origin, then 7 triples of the second array.
std::vector<double> HelixCloud(std::vector<double>& oPoints)
{
  std::vector<double> description{1000.0, 7.0};
  for (int i = 0; i < 1000; ++i)
  {
    const double t = 0.01 * i, c = std::cos(t), s = std::sin(t);
    const double p[3] = {40.0 + 3 * c + 0.3 * t, -25.0 + 3 * s - 0.2 * t, 60.0 + 0.5 * t + c};
    oPoints.insert(oPoints.end(), p, p + 3);
  }
  description.insert(description.end(), oPoints.begin(), oPoints.end());
  for (int i = 0; i < 21; ++i)
    description.push_back(-1.0 - i);
  return description;
}

// The cloud extension made on an element as the binding makes it, released at the end of the scope.
struct CloudOn
{
  explicit CloudOn(int iElement) : it(new KORCloudOlv(KOROlvModel::Instance().GetBoundObject(iElement))) {}
  ~CloudOn() { it->Release(); }
  CloudOn(const CloudOn&) = delete;
  CloudOn& operator=(const CloudOn&) = delete;
  KORCloudOlv* it;
};
} // namespace

// The cloud answers its count, keeps the origin as GetPoint, and gives its legacy points in order in
// one set that stays valid and is answered again by a later call (never rebuilt under its holder).
TEST(KORCloudOlv, ReadsTheLegacyPointsInOrder)
{
  KOROlvModelBuilder builder;
  std::vector<double> truth;
  const int element = builder.Add(11, 1, HelixCloud(truth));
  Served<KORCloudOfPoints> served(element, "KORCloudOfPoints");
  ASSERT_NE(served.it, nullptr);
  EXPECT_EQ(served->GetNumberOfPoints(), 1000);
  for (const long index : {0L, 5L, 999L, 5000L, -1L})
  {
    const KORMathPoint point = served->GetPoint(index);
    EXPECT_EQ(point.GetX(), 0.0);
    EXPECT_EQ(point.GetY(), 0.0);
    EXPECT_EQ(point.GetZ(), 0.0);
  }
  EXPECT_TRUE(served->IsATypeOf(0x2000002u));
  EXPECT_TRUE(served->IsATypeOf(1u));
  EXPECT_FALSE(served->IsATypeOf(0x4000002u));

  CloudOn cloud(element);
  const KORMathSetOfPointsND* first = cloud.it->GetCoords();
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->GetDimension(), 3);
  ASSERT_EQ(first->GetNumberOfPoints(), 1000);
  for (long i = 0; i < 1000; ++i)
    for (int k = 0; k < 3; ++k)
      ASSERT_EQ(first->GetPoint(i)[k], truth[3 * i + k]) << i << " " << k;
  EXPECT_EQ(cloud.it->GetCoords(), first);
  EXPECT_EQ(first->GetNumberOfPoints(), 1000);
}

// Every operation a legacy cloud cannot answer raises 4812 and leaves the element as it was.
TEST(KORCloudOlv, RefusesWhatALegacyCloudCannotAnswer)
{
  KOROlvModelBuilder builder;
  std::vector<double> truth;
  const std::vector<double> description = HelixCloud(truth);
  const int element = builder.Add(11, 1, description);
  Served<KORCloudOfPoints> cloud(element, "KORCloudOfPoints");
  ASSERT_NE(cloud.it, nullptr);
  KORMathPoint point(1, 2, 3);
  const KORMathVector normal(0, 0, 1);
  KORMathSetOfPointsND set(3, 0);
  long a = 0, b = 0;
  const long indices[2] = {0, 1};
  const std::vector<std::function<void()>> refused{
    [&] { cloud->SetOperatingDistance(1.0); },
    [&] { cloud->SetPoint(3, point); },
    [&] { cloud->SetPoint(0, 3, point); },
    [&] { cloud->SetNormal(3, normal); },
    [&] { cloud->SetNormal(0, 3, normal); },
    [&] { cloud->SetPointActivity(indices, 2, 0); },
    [&] { cloud->SetPointActivity(1L, 3L, 0); },
    [&] { cloud->SetPointActivity(3, 0); },
    [&] { cloud->SetAllPointsToActive(); },
    [&] { cloud->InsertAt(3, point, normal); },
    [&] { cloud->InsertAt(0, 3, point, normal); },
    [&] { cloud->InsertScanAt(0, &set); },
    [&] { cloud->RemovePosition(3); },
    [&] { cloud->RemovePosition(0, 3); },
    [&] { cloud->RemoveScan(0); },
    [&] { cloud->GetNumberOfScans(); },
    [&] { cloud->GetNumberOfPointsOnScan(0); },
    [&] { cloud->GetPoint(0, 3); },
    [&] { cloud->GetScan(0); },
    [&] { cloud->HasNormalsDefined(); },
    [&] { cloud->GetNormal(3); },
    [&] { cloud->GetNormal(0, 3); },
    [&] { cloud->IsPointActive(3); },
    [&] { cloud->IsPointActive(0, 3); },
    [&] { cloud->GetNumberOfActivePoints(); },
    [&] { cloud->GetActivePointsGlobIndices(&a); },
    [&] { cloud->GetActivePointsLocIndices(&a); },
    [&] { cloud->GetActivePoints(set); },
    [&] { cloud->Locate(point, 1.0, a); },
    [&] { cloud->Locate(point, 1.0, a, b); },
  };
  for (size_t i = 0; i < refused.size(); ++i)
    EXPECT_EQ(LegacyCodeOf(refused[i]), 4812) << i;
  EXPECT_EQ(KOROlvModel::Instance().FindElement(element)->blocks.at(2), description);
}

// A failing count read makes no cloud; a failing point read raises its code, keeps no set, and the
// next call reads the points.
TEST(KORCloudOlv, FailingLegacyReads)
{
  KOROlvModelBuilder builder;
  std::vector<double> truth;
  const int element = builder.Add(11, 1, HelixCloud(truth));
  KOROlvModel::Instance().InjectFailure("iwgdnb", 1, 4077);
  EXPECT_EQ(LegacyCodeOf([&] { delete new CloudOn(element); }), 4077);
  CloudOn cloud(element);
  KOROlvModel::Instance().InjectFailure("iwgdou", 1, 4078);
  EXPECT_EQ(LegacyCodeOf([&] { cloud.it->GetCoords(); }), 4078);
  const KORMathSetOfPointsND* points = cloud.it->GetCoords();
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points->GetNumberOfPoints(), 1000);
  EXPECT_EQ(points->GetPoint(999)[2], truth[2999]);
}

// The operating distance is the legacy model's mean step between consecutive points: steps of 5, 12
// and 13 in a cloud off the origin give 10; a single point gives 0; a failed measure raises its code
// instead of answering a distance.
TEST(KORCloudOlv, OperatingDistanceIsTheMeanStep)
{
  KOROlvModelBuilder builder;
  const double p0[3] = {100.0, -50.0, 20.0};
  const double steps[3][3] = {{3.0, 4.0, 0.0}, {0.0, 0.0, 12.0}, {5.0, 0.0, -12.0}};
  std::vector<double> description{4.0, 1.0, p0[0], p0[1], p0[2]};
  for (const auto& step : steps)
  {
    const size_t last = description.size() - 3;
    for (int k = 0; k < 3; ++k)
      description.push_back(description[last + k] + step[k]);
  }
  description.insert(description.end(), {7.0, 8.0, 9.0});
  const int cloud = builder.Add(11, 1, description);
  const int single = builder.Add(11, 1, {1.0, 0.0, 4.0, 5.0, 6.0});
  // 1/3 is no 4-byte real: the distance keeps the legacy model's precision.
  const int third = builder.Add(11, 1, {4.0, 0.0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1});
  Served<KORCloudOfPoints> served(cloud, "KORCloudOfPoints");
  Served<KORCloudOfPoints> lone(single, "KORCloudOfPoints");
  Served<KORCloudOfPoints> coarse(third, "KORCloudOfPoints");
  ASSERT_TRUE(served.it && lone.it && coarse.it);
  EXPECT_EQ(served->GetOperatingDistance(), 10.0);
  EXPECT_EQ(lone->GetOperatingDistance(), 0.0);
  EXPECT_EQ(coarse->GetOperatingDistance(), static_cast<double>(1.0f / 3.0f));
  KOROlvModel::Instance().InjectFailure("iwqcpt", 1, 4079);
  EXPECT_EQ(LegacyCodeOf([&] { served->GetOperatingDistance(); }), 4079);
  EXPECT_EQ(served->GetOperatingDistance(), 10.0);
}
