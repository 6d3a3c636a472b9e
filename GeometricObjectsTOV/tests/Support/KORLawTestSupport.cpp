#include "KORLawTestSupport.h"

#include "KORTOVOutput.h"

#include <gtest/gtest.h>

#include <cmath>

KORLawSample KORLawAt(const KORLaw* iLaw, double iParameter)
{
  KORLawSample sample;
  iLaw->Eval(&iParameter, 1, 15, &sample.value, &sample.d1, &sample.d2, &sample.d3);
  return sample;
}

KORLawSample KORLawArcAt(const KORLaw* iLaw, long iArc, double iParameter)
{
  KORLawSample sample;
  iLaw->Eval(iArc, &iParameter, 1, 15, &sample.value, &sample.d1, &sample.d2, &sample.d3);
  return sample;
}

void KORExpectLawDerivatives(const KORLaw* iLaw, double iParameter, double iStep, double iTolerance)
{
  const KORLawSample at = KORLawAt(iLaw, iParameter);
  const KORLawSample before = KORLawAt(iLaw, iParameter - iStep);
  const KORLawSample after = KORLawAt(iLaw, iParameter + iStep);
  const double twice = 2.0 * iStep;
  EXPECT_NEAR(at.d1, (after.value - before.value) / twice, iTolerance) << "at " << iParameter;
  EXPECT_NEAR(at.d2, (after.d1 - before.d1) / twice, iTolerance) << "at " << iParameter;
  EXPECT_NEAR(at.d3, (after.d2 - before.d2) / twice, iTolerance) << "at " << iParameter;
}

std::string KORLawDump(const KORLaw* iLaw)
{
  KORTOVOutput out;
  out.CollectString();
  KORTOVObject::GetImpl(iLaw)->Dump(out);
  return out.GetString();
}

void KORLawTest::TearDown()
{
  for (KORRootContainerTOV* root : _roots)
    CloseRoot(root);
  KORCurveTest::TearDown();
}

KORRootContainerTOV* KORLawTest::OtherRoot()
{
  _roots.push_back(NewRoot());
  return _roots.back();
}

std::vector<KORTOVObject*> KORLawTest::ObjectsOf(KORRootContainerTOV* iRoot)
{
  std::vector<KORTOVObject*> objects;
  KORTOVContainer* working = iRoot->GetImplicitContainer();
  for (KORTOVObject* object = working->GetFirstInternal(); object;)
  {
    objects.push_back(object);
    object = object->Next();
    if (object == working->GetFirstInternal())
      break;
  }
  return objects;
}

KORLaw* KORLawTest::LawOf(KORRootContainerTOV* iRoot, unsigned long iTag)
{
  for (KORTOVObject* object : ObjectsOf(iRoot))
  {
    if (object->GetPersistentTag() == iTag)
      return dynamic_cast<KORLaw*>(object->GetInterface());
  }
  return nullptr;
}

KORRootContainerTOV* KORLawTest::RoundTrip(KORRootContainerTOV* iSource)
{
  const KORTOVBytes bytes = KORTOVWriteRoot(iSource);
  KORRootContainerTOV* copy = OtherRoot();
  if (KORTOVReadError(copy, bytes) != 0)
    return nullptr;
  return copy;
}

std::size_t KORLawTest::OnlyRecordOf(const KORTOVBytes& iBytes, uint32_t iLength)
{
  const KORTOVStreamLayout layout(iBytes);
  EXPECT_EQ(layout.records.size(), 1u);
  EXPECT_EQ(KORTOVReadU32(iBytes, layout.records[0] + 12), iLength);
  return layout.records[0] + 21;
}
