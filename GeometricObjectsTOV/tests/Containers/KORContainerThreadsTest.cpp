#include "KORChildProcess.h"

#include "KORCircle.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORMK_NTOV.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORPlane.h"
#include "KORPointOnCurve.h"
#include "KORSurParam.h"
#include "KORTOVObject.h"
#include "KORTOVEntryPoints.h"
#include "KORTOVStreamTestObjects.h"
#include "KORTOVThreadManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr int SideBySideThreads = 8;

// Runs iWork on iThreads threads released together; the number of them for which it failed (answered
// false or raised).
template <class Work>
int FailuresAtOnce(const Work& iWork, int iThreads = SideBySideThreads)
{
  std::latch start(iThreads);
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < iThreads; ++i)
  {
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      try
      {
        if (!iWork(i))
          ++failures;
      }
      catch (...)
      {
        ++failures;
      }
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  return failures;
}

std::string SavedBytesOf(const KORGeoFactory* iFactory)
{
  std::stringstream stream;
  KORSaveTOVContainer(iFactory, stream);
  return stream.str();
}

// Each thread makes, writes, reads back and closes iRounds containers of lines, each line carrying an
// attribute of its own value when iWithAttributes; the number of threads for which a container did not
// write again the bytes it was read from.
int SideBySideRoundTripFailures(int iRounds, bool iWithAttributes)
{
  return FailuresAtOnce([=](int iThread) {
    bool same = true;
    for (int round = 0; round < iRounds && same; ++round)
    {
      KORGeoFactory* factory = KORCreateTOVContainer(0.001);
      for (int i = 0; i <= iThread + round; ++i)
      {
        KORLine* line = factory->CreateLine(KORMathPoint(iThread, i, 0), KORMathPoint(iThread, i, 1));
        if (!iWithAttributes)
          continue;
        auto* attribute = new KORTOVStreamTestAttribute;
        attribute->_value = 1000 * iThread + i;
        line->PutAttribute(attribute);
      }
      const std::string bytes = SavedBytesOf(factory);
      std::stringstream file(bytes);
      KORGeoFactory* read = KORLoadTOVContainer(file);
      same = read && SavedBytesOf(read) == bytes;
      KORCloseTOVContainer(read);
      KORCloseTOVContainer(factory);
    }
    return same;
  });
}

bool SamePoint(const KORMathPoint& iPoint, double iX, double iY, double iZ)
{
  return iPoint.GetX() == iX && iPoint.GetY() == iY && iPoint.GetZ() == iZ;
}

KORMathPoint PointAt(const KORCurve* iCurve, const KORCrvParam& iParam)
{
  KORMathPoint point;
  iCurve->Eval(iParam, KORCrvEvalCommand(1), &point, nullptr, nullptr, nullptr);
  return point;
}

// One thread's work on its own objects of a container that other threads use at the same time: a
// circle kept for the whole run, whose neighbours in the ring come and go, and in each round a line
// with a point on it, created, evaluated, queried and removed (the line through the point's release).
bool UseOwnObjectsOfASharedContainer(KORGeoFactory* ioFactory, int iThread, int iRounds)
{
  const double x = iThread;
  KORCircle* circle = ioFactory->CreateCircle(1.0 + iThread, KORMathPlane());
  KORTOVObject* circleImpl = KORTOVObject::GetImpl(circle);
  bool good = circle && circleImpl;
  for (int round = 0; round < iRounds && good; ++round)
  {
    KORLine* line = ioFactory->CreateLine(KORMathPoint(x, round, 0.0), KORMathPoint(x, round, 2.0));
    KORCrvLimits limits;
    line->GetLimits(limits);
    KORCrvParam middle;
    line->CreateParam(0.5 * (limits.GetLowParam() + limits.GetHighParam()), middle);
    good = SamePoint(PointAt(line, middle), x, round, 1.0);
    KORPointOnCurve* point = ioFactory->CreatePointOnCurve(middle, line);
    KORMathPoint onLine;
    point->GetMathPoint(onLine);
    good = good && SamePoint(onLine, x, round, 1.0) && KORTOVObject::GetImpl(line)->GetUseCount() == 1;

    // The circle answers for itself while the ring changes around it.
    void* asCurve = nullptr;
    good = good && circle->QueryInterface(KORCurve::ClassId(), &asCurve) == S_OK && asCurve == circle;
    if (asCurve)
      circle->Release();
    good = good && circleImpl->GetInterface() == circle && circleImpl->AddReference(nullptr) == 1 &&
           circleImpl->ReleaseReference(nullptr) == 0;
    KORCrvParam start;
    circle->CreateParam(0.0, start);
    good = good && SamePoint(PointAt(circle, start), 1.0 + iThread, 0.0, 0.0);

    // The used line is only marked; it goes with the point that used it.
    ioFactory->Remove(line, KORITOVContainer::KORRemoveObjectOnly);
    ioFactory->Remove(point, KORITOVContainer::KORRemoveObjectOnly);
  }
  ioFactory->Remove(circle, KORITOVContainer::KORRemoveObjectOnly);
  return good;
}

// What the threads reading shared objects compare with: the points of a circle, a line and a plane,
// evaluated once beforehand.
struct SharedReadings
{
  static constexpr int Count = 16;
  KORMathPoint circle[Count];
  KORMathPoint line[Count];
  KORMathPoint plane[Count];
};

double SharedParameter(int iIndex) { return 0.125 * iIndex; }

SharedReadings ReadShared(KORCircle* iCircle, KORLine* iLine, KORPlane* iPlane)
{
  SharedReadings readings;
  for (int i = 0; i < SharedReadings::Count; ++i)
  {
    KORCrvParam param;
    iCircle->CreateParam(SharedParameter(i), param);
    readings.circle[i] = PointAt(iCircle, param);
    iLine->CreateParam(SharedParameter(i), param);
    readings.line[i] = PointAt(iLine, param);
    KORSurParam uv;
    iPlane->CreateParam(SharedParameter(i), -SharedParameter(i), uv);
    iPlane->EvalPoint(uv, readings.plane[i]);
  }
  return readings;
}

bool SameReadings(const SharedReadings& iFirst, const SharedReadings& iSecond)
{
  for (int i = 0; i < SharedReadings::Count; ++i)
    if ((iFirst.circle[i] - iSecond.circle[i]).Norm() != 0.0 || (iFirst.line[i] - iSecond.line[i]).Norm() != 0.0 ||
        (iFirst.plane[i] - iSecond.plane[i]).Norm() != 0.0)
      return false;
  return true;
}

// The queries of a shared object that take no reference (reference counts are not shared between
// threads): its implementation, interface and kind answer the object itself.
bool AnswersForItself(KORBaseUnknown* iObject, const char* iKind)
{
  const KORTOVObject* impl = KORTOVObject::GetImpl(iObject);
  return impl && impl->GetInterface() == iObject && iObject->GetImpl(0) == impl && iObject->IsAKindOf(iKind) &&
         impl->GetContainerImpl() != nullptr;
}

// In multi-thread mode for the test's length.
class KORContainerThreadsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    _previousThreadMode = KORTOVThreadManager::_mode;
    KORTOVThreadManager::_mode = 1;
  }
  void TearDown() override { KORTOVThreadManager::_mode = _previousThreadMode; }
  int _previousThreadMode = 0;
};
} // namespace

// The first calls of a process find the topology library once, and every caller waits for it.
TEST_F(KORContainerThreadsTest, FirstCreationsFromSeveralThreadsAllGetAContainer)
{
  KOR_TEST_IN_CHILD_PROCESS();
  std::vector<KORGeoFactory*> factories(SideBySideThreads);
  const int failures = FailuresAtOnce([&](int iThread) {
    factories[iThread] = KORCreateTOVContainer(0.001);
    return factories[iThread] != nullptr;
  });
  for (KORGeoFactory* factory : factories)
    KORCloseTOVContainer(factory);
  EXPECT_EQ(failures, 0);
}

// Threads using distinct objects of one container, from its very first call on: each finds its
// objects as it made them, and the container ends with none.
TEST_F(KORContainerThreadsTest, DistinctObjectsOfOneContainerAreUsedSideBySide)
{
  constexpr int threads = 4;
  for (int run = 0; run < 3; ++run)
  {
    KORGeoFactory* factory = KORCreateTOVContainer(0.001);
    EXPECT_EQ(FailuresAtOnce([&](int iThread) { return UseOwnObjectsOfASharedContainer(factory, iThread, 200); },
                             threads),
              0);
    // A type code of level 0 names every geometry.
    EXPECT_EQ(factory->Next(nullptr, 0u), nullptr);
    KORCloseTOVContainer(factory);
  }
}

// Threads reading the same objects, which none of them changes: each evaluates a circle, a line and a
// plane of one container (none keeps a cache) and asks what they are, and finds what one thread found
// alone.
TEST_F(KORContainerThreadsTest, SharedObjectsAreEvaluatedAndQueriedSideBySide)
{
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  KORCircle* circle = factory->CreateCircle(2.0, KORMathPlane());
  KORLine* line = factory->CreateLine(KORMathPoint(1, 2, 3), KORMathPoint(4, 6, 3));
  KORPlane* plane = factory->CreatePlane(KORMathPlane(KORMathPoint(0, 0, 1), KORMathVector(1, 0, 0),
                                                     KORMathVector(0, 1, 1)));
  const SharedReadings alone = ReadShared(circle, line, plane);
  EXPECT_EQ(FailuresAtOnce([&](int) {
              bool good = true;
              for (int round = 0; round < 50 && good; ++round)
                good = SameReadings(ReadShared(circle, line, plane), alone) &&
                       AnswersForItself(circle, "KORCurve") && AnswersForItself(line, "KORCurve") &&
                       AnswersForItself(plane, "KORSurface");
              return good;
            }),
            0);
  KORCloseTOVContainer(factory);
}

// The first lookups of the debug implementations, from any facade, wait for the one that loads them.
TEST_F(KORContainerThreadsTest, FirstLookupsOfTheDebugImplementationFromSeveralThreadsFindIt)
{
  KOR_TEST_IN_CHILD_PROCESS();
  EXPECT_EQ(FailuresAtOnce([](int) { return KORMK_NTOV::GetDebug("KORTOVDebug") != nullptr; }), 0);
}

// Containers made, written, read and closed side by side each read back what they wrote.
TEST_F(KORContainerThreadsTest, ContainersReadAndClosedSideBySideKeepTheirOwnObjects)
{
  EXPECT_EQ(SideBySideRoundTripFailures(5, false), 0);
}

// Attributes written side by side keep the numbers of their own container's definitions: a container
// whose attributes took another thread's numbers reads back without them, or not at all.
TEST_F(KORContainerThreadsTest, AttributesWrittenSideBySideReadBackWithTheirValues)
{
  EXPECT_EQ(SideBySideRoundTripFailures(50, true), 0);
}

// The first writes and reads of a process set up the stream versions' types once, every caller waiting.
TEST_F(KORContainerThreadsTest, FirstWritesAndReadsFromSeveralThreadsReadBack)
{
  KOR_TEST_IN_CHILD_PROCESS();
  EXPECT_EQ(SideBySideRoundTripFailures(1, true), 0);
}
