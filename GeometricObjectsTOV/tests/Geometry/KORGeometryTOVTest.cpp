#include "KORCldSetOfPoints.h"
#include "KORCldSetOfPointsTOV.h"
#include "KORCrvLimits.h"
#include "KORGeometricObjectsInputError.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORMathConstants.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KORMathTransformation2D.h"
#include "KORManagerTestGeometry.h"
#include "KORMathLine.h"
#include "KORMathTransformation.h"
#include "KORTOVStream.h"
#include "Support/KORTOVTestGeometry.h"
#include "Support/KORTOVTestObjects.h"
#include "KORTOVThreadManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
class KORGeometryTOVTest : public KORTOVFactoryFixture
{
protected:
  KORTOVTestGeometry* NewGeometry(const char* iName, KORRootContainerTOV* iRoot = nullptr)
  {
    auto* geometry = new KORTOVTestGeometry(iName, &_journal);
    KORTOVAddToContainer((iRoot ? iRoot : _root)->GetImplicitContainer(), geometry);
    return geometry;
  }
  void TearDown() override
  {
    KORTOVThreadManager::_mode = _previousThreadMode;
    KORTOVFactoryFixture::TearDown();
  }
  // Some tests take the modeler's locks: the process-wide switch is put back as it was.
  const int _previousThreadMode = KORTOVThreadManager::_mode;

  // The subscribers of iSupport in list order, from the first.
  static std::vector<KORGeometryTOV*> Subscribers(const KORGeometryTOV* iSupport)
  {
    std::vector<KORGeometryTOV*> subscribers;
    KORGeometryTOV* first = iSupport->GetFirstSubscriber();
    for (KORGeometryTOV* s = first; s;)
    {
      subscribers.push_back(s);
      s = s->NextSubscriber();
      if (s == first)
        break;
    }
    return subscribers;
  }

  std::vector<std::string> _journal;
};

template <class Error>
void ExpectError(const std::function<void()>& iCall, unsigned int iId)
{
  try
  {
    iCall();
    ADD_FAILURE() << "no error";
  }
  catch (Error& error)
  {
    EXPECT_EQ(error.GetId(), iId);
  }
}
} // namespace

TEST_F(KORGeometryTOVTest, SubscriptionsMoveBetweenSupportsAndCountUses)
{
  KORTOVTestGeometry* a = NewGeometry("A");
  KORTOVTestGeometry* b = NewGeometry("B");
  KORTOVTestGeometry* s1 = NewGeometry("S1");
  KORTOVTestGeometry* s2 = NewGeometry("S2");
  KORTOVTestGeometry* s3 = NewGeometry("S3");
  KORTOVTestGeometry* counter = NewGeometry("C");

  s1->RestOn(a);
  EXPECT_EQ(Subscribers(a), (std::vector<KORGeometryTOV*>{s1}));
  EXPECT_EQ(s1->NextSubscriber(), s1);
  EXPECT_EQ(s1->PreviousSubscriber(), s1);
  s2->RestOn(a);
  s3->RestOn(a);
  EXPECT_EQ(Subscribers(a), (std::vector<KORGeometryTOV*>{s1, s2, s3}));
  EXPECT_EQ(s1->PreviousSubscriber(), s3);
  EXPECT_EQ(a->GetUseCount(), 3u);

  // Kind 1 counts a use only; the same support again changes nothing.
  counter->RestOn(a, KORGeometryTOV::KORUseCountOnly);
  s2->SubscribeTo(a->Interface(), a->Interface(), KORGeometryTOV::KORFullSubscription);
  EXPECT_EQ(a->GetUseCount(), 4u);
  EXPECT_EQ(Subscribers(a).size(), 3u);

  // Moving the first subscriber: the list starts at the next one.
  s1->RestOn(b);
  EXPECT_EQ(Subscribers(a), (std::vector<KORGeometryTOV*>{s2, s3}));
  EXPECT_EQ(Subscribers(b), (std::vector<KORGeometryTOV*>{s1}));
  EXPECT_EQ(a->GetUseCount(), 3u);
  EXPECT_EQ(b->GetUseCount(), 1u);

  // The only subscriber leaves: the list is empty.
  s1->RestOn(nullptr);
  EXPECT_EQ(b->GetFirstSubscriber(), nullptr);
  EXPECT_EQ(b->GetUseCount(), 0u);
  EXPECT_EQ(s1->NextSubscriber(), nullptr);
}

TEST_F(KORGeometryTOVTest, ModificationsReachSubscribersFromTheSecondAndOnDownTheChain)
{
  // Under the lock (mode on), propagation takes the subscriber lock again from inside.
  KORTOVThreadManager::_mode = 1;
  KORTOVTestGeometry* a = NewGeometry("A");
  KORTOVTestGeometry* s1 = NewGeometry("S1");
  KORTOVTestGeometry* s2 = NewGeometry("S2");
  KORTOVTestGeometry* s3 = NewGeometry("S3");
  KORTOVTestGeometry* t = NewGeometry("T");
  for (KORTOVTestGeometry* s : {s1, s2, s3})
    s->RestOn(a);
  t->RestOn(s2);
  s3->SetMode(KORTOVExplicit);
  KORTOVNotificationSink sink;
  _root->AddCallback(&sink, KORTOVNotificationSink::Method());

  a->IsModified();
  EXPECT_EQ(_journal, (std::vector<std::string>{"A modified", "S2 modified", "T modified", "S3 modified", "S1 modified"}));
  // The container hears of the explicit one only.
  EXPECT_EQ(sink._objects, (std::vector<KORBaseUnknown*>{s3->GetInterface()}));
  EXPECT_EQ(sink._kinds, (std::vector<int>{KORTOVObject::KORTOVModified}));

  _journal.clear();
  a->IsTrimmed();
  EXPECT_EQ(_journal, (std::vector<std::string>{"A trimmed", "S2 trimmed", "T trimmed", "S3 trimmed", "S1 trimmed"}));
  _root->RemoveCallback(&sink, KORTOVNotificationSink::Method());
}

TEST_F(KORGeometryTOVTest, RefusedSubscriptionsChangeNothing)
{
  KORTOVTestGeometry* a = NewGeometry("A");
  NewGeometry("S1")->RestOn(a);
  // A class that does not redefine the subscriber links cannot subscribe.
  auto* plain = new KORTOVPlainGeometry;
  KORTOVAddToContainer(_working, plain);
  try
  {
    plain->SubscribeTo(a->Interface(), nullptr, KORGeometryTOV::KORFullSubscription);
    ADD_FAILURE() << "no error";
  }
  catch (KORGeometricObjectsInternalError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20008u);
    EXPECT_STREQ(error.GetStringParameter(1), "NextSubscriber or PreviousSubscriber");
  }
  EXPECT_EQ(Subscribers(a).size(), 1u);
  EXPECT_EQ(a->GetUseCount(), 1u);

  // A support of another factory is refused before anything changes.
  KORRootContainerTOV* other = NewRoot();
  KORTOVTestGeometry* foreign = NewGeometry("F", other);
  KORTOVTestGeometry* b = NewGeometry("B");
  {
    KORTOVCapturedOutput output;
    ExpectError<KORGeometricObjectsInputError>([&] { b->RestOn(foreign); }, 0x20015);
  }
  EXPECT_EQ(foreign->GetFirstSubscriber(), nullptr);
  EXPECT_EQ(foreign->GetUseCount(), 0u);
  EXPECT_EQ(b->NextSubscriber(), nullptr);
  CloseRoot(other);
}

TEST_F(KORGeometryTOVTest, LinkedGeometryIsReadAndSubscribedTo)
{
  auto* set = new KORCldSetOfPointsTOV();
  KORTOVAddToContainer(_working, set);
  KORTOVTestGeometry* other = NewGeometry("Other");
  KORTOVTestGeometry* reader = NewGeometry("Reader");
  _working->QuickTagOpen(0);
  for (KORTOVObject* object : std::initializer_list<KORTOVObject*>{set, other})
    _working->QuickTagInsert(object->GetPersistentTag(), object, 0);
  KORTOVStream written;
  for (unsigned long tag : {set->GetPersistentTag(), other->GetPersistentTag(), 0ul})
    written.WriteULong(tag);
  KORTOVStream stream(written.GetBuffer(), written.GetLength(), 0);

  KORCldSetOfPoints* read = nullptr;
  reader->UnStreamData(stream, read, KORGeometryTOV::KORFullSubscription);
  EXPECT_EQ(read, set->GetInterface());
  EXPECT_EQ(set->GetFirstSubscriber(), reader);
  EXPECT_EQ(set->GetUseCount(), 1u);
  // A link to another kind of object is a corrupted container.
  KORCldSetOfPoints* wrong = nullptr;
  ExpectError<KORGeometricObjectsInternalError>(
    [&] { reader->UnStreamData(stream, wrong, KORGeometryTOV::KORFullSubscription); }, 0x20012);
  EXPECT_EQ(other->GetUseCount(), 0u);
  KORCldSetOfPoints* none = read;
  reader->UnStreamData(stream, none, KORGeometryTOV::KORFullSubscription);
  EXPECT_EQ(none, nullptr);
  _working->QuickTagClose();
  reader->SubscribeTo(nullptr, read, KORGeometryTOV::KORFullSubscription);
}

TEST_F(KORGeometryTOVTest, PointLengthAndAngleChecksRaiseOrReturnTheirErrors)
{
  KORTOVTestGeometry* g = NewGeometry("G");
  const double bound = g->GetInfinite() + g->GetModelSize();
  ASSERT_GT(bound, 0.0);
  EXPECT_EQ(g->CheckPoint(KORMathPoint(bound, -bound, 0.0), 1), nullptr);
  std::unique_ptr<KORError> outside(g->CheckPoint(KORMathPoint(0.0, std::nextafter(bound, 2 * bound), 0.0), 0));
  ASSERT_NE(outside, nullptr);
  EXPECT_EQ(outside->GetId(), 0x2000du);
  EXPECT_STREQ(outside->GetStringParameter(1), "Point");
  ExpectError<KORGeometricObjectsInputError>([&] { g->CheckPoint(KORMathPoint(NAN, 0.0, 0.0), 1); }, 0x2000d);

  const double resolution = g->GetResolution(KORResolutionC0);
  EXPECT_EQ(g->CheckCurveLength(2.0 * resolution, 1), nullptr);
  std::unique_ptr<KORError> tooShort(g->CheckCurveLength(0.5 * resolution, 0));
  ASSERT_NE(tooShort, nullptr);
  EXPECT_EQ(tooShort->GetId(), 0x20008u);
  EXPECT_STREQ(tooShort->GetStringParameter(1), "Curve Length");
  EXPECT_EQ(tooShort->GetRealParameter(1), resolution);
  std::unique_ptr<KORError> tooLong(g->CheckCurveLength(g->GetInfinite() * 3.5, 0));
  ASSERT_NE(tooLong, nullptr);
  EXPECT_EQ(tooLong->GetId(), 0x20007u);
  EXPECT_EQ(tooLong->GetRealParameter(1), g->GetInfinite() * 3.464101615138);

  EXPECT_EQ(KORTOVTestGeometry::CheckAngles(0.0, KOR2PI, 1), nullptr);
  EXPECT_EQ(KORTOVTestGeometry::CheckAngles(-0.5 * KOREpsg, 1.0, 1), nullptr);
  std::unique_ptr<KORError> end(KORTOVTestGeometry::CheckAngles(1.0, 1.0, 0));
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->GetId(), 0x20009u);
  EXPECT_STREQ(end->GetStringParameter(1), "End angle (radians)");
  EXPECT_EQ(end->GetRealParameter(2), 1.0 + KOR2PI);
  std::unique_ptr<KORError> start(KORTOVTestGeometry::CheckAngles(-0.1, 1.0, 0));
  ASSERT_NE(start, nullptr);
  EXPECT_STREQ(start->GetStringParameter(1), "Start angle (radians)");
  ExpectError<KORGeometricObjectsInputError>([] { KORTOVTestGeometry::CheckAngles(0.0, 7.0, 1); }, 0x20009);

  EXPECT_NO_THROW(KORTOVTestGeometry::CheckArcNumberBetween(4, 1, 4));
  ExpectError<KORGeometricObjectsInputError>([] { KORTOVTestGeometry::CheckArcNumberBetween(5, 1, 4); }, 0x20006);
  KORCrvLimits empty;
  empty.SetToEmpty();
  ExpectError<KORGeometricObjectsInputError>([&] { KORTOVTestGeometry::CheckLimits(empty); }, 0x2000f);
}

TEST(KORGeometryTOVChecks, EvalCountsFollowTheFirstCommandBit)
{
  KORMathSetOfPoints points;
  points.SetNumberOfElements(5);
  KORMathSetOfVectors firstDerivs;
  firstDerivs.SetNumberOfElements(1);
  KORMathSetOfVectors secondDerivs;
  secondDerivs.SetNumberOfElements(4);
  KORMathSetOfPoints* p = &points;
  KORMathSetOfVectors* d1 = &firstDerivs;
  KORMathSetOfVectors* d2 = &secondDerivs;
  EXPECT_EQ(KORTOVTestGeometry::CheckEvalPointsCount(1 | 2, p, d1, d2), 5);
  EXPECT_EQ(KORTOVTestGeometry::CheckEvalPointsCount(4, p, d1, d2), 4);
  EXPECT_EQ(KORTOVTestGeometry::CheckEvalPointsCount(0, p, d1, d2), 0);
  KORMathSetOfPoints* none = nullptr;
  EXPECT_EQ(KORTOVTestGeometry::CheckEvalPointsCount(1, none, d1, d2), 0);
  ExpectError<KORGeometricObjectsInputError>([&] { KORTOVTestGeometry::CheckEvalPointsCount(2, p, d1, d2); }, 0x20005);
  ExpectError<KORGeometricObjectsInputError>([&] { KORTOVTestGeometry::CheckEvalPointsCount(8 | 1, p, d1, d2); },
                                             0x20006);

  struct GridCase
  {
    long command;
    long rows;
    long columns;
    long expectedRows;
    long expectedColumns;
    bool fails;
  };
  const GridCase cases[] = {
    {1, 3, 4, 3, 4, false}, {2, 3, 4, 3, 2, false}, {2, 3, 5, 3, 1, true},
    {4, 2, 6, 2, 2, false}, {4, 2, 7, 2, 1, true},  {1, 1, 4, 1, 4, true},
  };
  for (const GridCase& c : cases)
  {
    KORMathGridOfPoints gridPoints(c.rows, c.columns);
    KORMathGridOfVectors gridVectors(c.rows, c.columns);
    KORMathGridOfPoints* gp = &gridPoints;
    KORMathGridOfVectors* gv1 = &gridVectors;
    KORMathGridOfVectors* gv2 = &gridVectors;
    long rows = -1;
    long columns = -1;
    try
    {
      KORTOVTestGeometry::CheckEvalPointsCount(c.command, gp, gv1, gv2, rows, columns);
      EXPECT_FALSE(c.fails) << c.command << " " << c.rows << "x" << c.columns;
    }
    catch (KORGeometricObjectsInputError& error)
    {
      EXPECT_TRUE(c.fails) << c.command << " " << c.rows << "x" << c.columns;
      EXPECT_EQ(error.GetId(), 0x20005u);
    }
    EXPECT_EQ(rows, c.expectedRows);
    EXPECT_EQ(columns, c.expectedColumns);
  }
}

TEST(KORGeometryTOVChecks, IdentityOfPlaneTransformations)
{
  double ratio = 0.0;
  long orientation = 7;
  EXPECT_EQ(KORTOVTestGeometry::IsIdentity2D(KORMathTransformation2D(), 0, &ratio, &orientation), 1);
  EXPECT_EQ(orientation, 7);
  EXPECT_EQ(KORTOVTestGeometry::IsIdentity2D(KORMathTransformation2D(), 1, nullptr, nullptr), 1);

  // A mirror similitude of ratio 2 with a translation.
  const KORMathTransformation2D mirror(2.0, 0.0, 0.0, -2.0, 1.0, 3.0);
  EXPECT_EQ(KORTOVTestGeometry::IsIdentity2D(mirror, 1, &ratio, &orientation), 0);
  EXPECT_EQ(orientation, -1);
  EXPECT_NEAR(ratio, 2.0, 1e-15);
  const KORMathTransformation2D scaling(3.0, 0.0, 0.0, 3.0, 0.0, 0.0);
  EXPECT_EQ(KORTOVTestGeometry::IsIdentity2D(scaling, 1, &ratio, &orientation), 0);
  EXPECT_EQ(orientation, 1);
  EXPECT_EQ(KORTOVTestGeometry::IsIdentity2D(scaling, 1, nullptr, nullptr), 0);

  const KORMathTransformation2D shear(1.0, 0.0, 0.5, 1.0, 0.0, 0.0);
  EXPECT_EQ(KORTOVTestGeometry::IsIdentity2D(shear, 0, &ratio, &orientation), 0);
  ExpectError<KORGeometricObjectsInputError>(
    [&] { KORTOVTestGeometry::IsIdentity2D(shear, 1, &ratio, &orientation); }, 0x2000e);
}

TEST_F(KORGeometryTOVTest, ApplyTransformationMovesTheObjectInPlaceAndWarnsOnce)
{
  auto* node = new KORManagerTestNode(KORMathPoint(1., 2., 3.));
  KORTOVAddToContainer(_working, node);
  KORBaseUnknown* itf = node->GetInterface();
  const KORMathTransformation quarterTurn(KORPI / 2., KORMathLine(KORMathPoint(), KORMathVector(0., 0., 1.)));
  const std::string warning = "Warning.  Ne plus utiliser ApplyTransformation. Remplacer par un TransfoManager. Merci";
  KORTOVCapturedOutput output;
  node->ApplyTransformation(quarterTurn);
  node->ApplyTransformation(quarterTurn);
  // Two quarter turns about Z: (1, 2, 3) goes to (-1, -2, 3), on the same object.
  EXPECT_LT((node->GetPosition() - KORMathPoint(-1., -2., 3.)).Norm(), 1e-12);
  EXPECT_EQ(node->GetInterface(), itf);
  EXPECT_EQ(_working->GetObjectsCount(), 1);
  const std::string text = output.Out();
  const size_t first = text.find(warning);
  EXPECT_TRUE(first == std::string::npos || text.find(warning, first + 1) == std::string::npos)
    << "at most once per process";
}

TEST_F(KORGeometryTOVTest, LeavingAListNeverJoinedIsReportedAndGoesOn)
{
  KORTOVTestGeometry* a = NewGeometry("A");
  KORTOVTestGeometry* s1 = NewGeometry("S1");
  KORTOVTestGeometry* counter = NewGeometry("C");
  s1->RestOn(a);
  counter->RestOn(a, KORGeometryTOV::KORUseCountOnly);
  {
    // A full unsubscription of an object that only counted a use: its list links are null.
    KORTOVCapturedOutput output;
    counter->SubscribeTo(nullptr, a->Interface(), KORGeometryTOV::KORFullSubscription);
    EXPECT_EQ(output.Err(), ">>>>>>>> KORGeometryTOV::RemoveSubscriber Line 179 Previous is NULL \n"
                            ">>>>>>>> KORGeometryTOV::RemoveSubscriber Line 187 Next is NULL \n");
  }
  EXPECT_EQ(Subscribers(a), (std::vector<KORGeometryTOV*>{s1}));
  EXPECT_EQ(a->GetUseCount(), 1u);
  // The counter still holds its support: its use goes back for its own clear.
  counter->SubscribeTo(a->Interface(), nullptr, KORGeometryTOV::KORUseCountOnly);
}
