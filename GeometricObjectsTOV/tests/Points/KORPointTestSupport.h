#ifndef KORPointTestSupport_h
#define KORPointTestSupport_h

#include "Support/KORCurveTestSupport.h"
#include "KORLine.h"
#include "KORMathPoint.h"
#include "KORPoint.h"
#include "KORRootContainerTOV.h"
#include "KORStreamBytes.h"
#include "KORTOVOutput.h"
#include "Support/KORTOVTestGeometry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// The two points have the same coordinates, to the last bit.
inline void KORExpectSamePoint(const KORMathPoint& iActual, const KORMathPoint& iExpected)
{
  EXPECT_EQ(iActual.GetX(), iExpected.GetX());
  EXPECT_EQ(iActual.GetY(), iExpected.GetY());
  EXPECT_EQ(iActual.GetZ(), iExpected.GetZ());
}

// A factory root with what the point tests share: watchers of notifications, stream round trips and
// the records of a written stream; the log book is stopped at the end.
class KORPointTest : public KORCurveTest
{
protected:
  void TearDown() override;

  KORLine* Segment(const KORMathPoint& iStart, const KORMathPoint& iEnd)
  {
    return Factory()->CreateLine(iStart, iEnd);
  }

  // A geometry resting on iObject: the modifications that reach it are counted by Modifications.
  KORTOVTestGeometry* Watch(const KORBaseUnknown* iObject);
  int Modifications() const;
  void ForgetModifications() { _journal.clear(); }

  // Reads iBytes into a new root (closed at the end of the test); the id of the internal error
  // raised while reading, 0 when none was.
  KORRootContainerTOV* ReadBack(const KORTOVBytes& iBytes, unsigned int& oError);
  // The object of the same tag as iOriginal in a read root.
  template <class Itf>
  static Itf* Found(KORRootContainerTOV* iRoot, const KORBaseUnknown* iOriginal)
  {
    const KORTOVObject* original = KORTOVObject::GetImpl(iOriginal);
    KORITOVObject* found =
      iRoot->GetImplicitContainer()->GetFactory()->FindObjectFromTag(original->GetPersistentTag());
    return dynamic_cast<Itf*>(found);
  }

  // The record of the object of tag iTag in a written stream: its first byte and its length.
  struct Record
  {
    std::size_t start = 0;
    std::size_t length = 0;
  };
  static Record RecordOf(const KORTOVBytes& iBytes, unsigned long iTag);
  static unsigned long TagOf(const KORBaseUnknown* iObject)
  {
    return KORTOVObject::GetImpl(iObject)->GetPersistentTag();
  }
  template <class Value>
  static Value ValueAt(const KORTOVBytes& iBytes, std::size_t iPosition)
  {
    Value value;
    std::memcpy(&value, &iBytes[iPosition], sizeof(Value));
    return value;
  }
  template <class Value>
  static void PatchAt(KORTOVBytes& ioBytes, std::size_t iPosition, Value iValue)
  {
    std::memcpy(&ioBytes[iPosition], &iValue, sizeof(Value));
  }

  static std::string DumpOf(const KORBaseUnknown* iObject);
  static KORMathPoint PositionOf(const KORPoint* iPoint)
  {
    KORMathPoint point;
    iPoint->GetMathPoint(point);
    return point;
  }

private:
  std::vector<std::string> _journal;
  std::vector<KORTOVTestGeometry*> _watchers;
  std::vector<KORRootContainerTOV*> _read;
};

#endif
