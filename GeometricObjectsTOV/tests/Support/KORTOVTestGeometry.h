#ifndef KORTOVTestGeometry_h
#define KORTOVTestGeometry_h

#include "KORGeometry.h"
#include "KORGeometryTOV.h"
#include "KORMathBox.h"
#include "KORTOVTypeCodes.h"

#include <string>
#include <vector>

// A geometry that can rest on another one (one subscription at a time), with a box that
// transformations move, and a journal of the notifications it received.
class KORTOVTestGeometry : public KORGeometryTOV
{
  KORDeclareClass

public:
  explicit KORTOVTestGeometry(std::string iName = "", std::vector<std::string>* ioJournal = nullptr);

  // Rests on iSupport (null: on nothing) with iKind, leaving the previous support.
  void RestOn(KORGeometryTOV* iSupport, KORSubscription iKind = KORFullSubscription);
  KORGeometry* Interface() const { return static_cast<KORGeometry*>(GetInterface()); }

  void IsModified() override;
  void IsTrimmed() override;
  void ApplyTransformation(const KORMathTransformation& iTransformation) override;
  void GetBoundingBox(KORMathBox& oBox) const { oBox = _box; }
  KORMathBox GetBoundingBox() const { return _box; }
  void SetBox(const KORMathBox& iBox) { _box = iBox; }

  void NextSubscriber(KORGeometryTOV* iNext) override { _next = iNext; }
  KORGeometryTOV* NextSubscriber() const override { return _next; }
  void PreviousSubscriber(KORGeometryTOV* iPrevious) override { _previous = iPrevious; }
  KORGeometryTOV* PreviousSubscriber() const override { return _previous; }

  long GetSize() const override { return static_cast<long>(sizeof(*this)); }
  int IsATypeOf(unsigned int iTypeCode) const override { return KORTOVIsATypeOf(0x03500003u, iTypeCode); }
  int GetType() const override { return 100; }
  void Stream(KORTOVStream&) const override {}
  void UnStream(KORTOVStream&) override {}
  // Leaves its support.
  void Clear() override;

  // The checks, open to the tests.
  using KORGeometryTOV::CheckAngles;
  using KORGeometryTOV::CheckArcNumberBetween;
  using KORGeometryTOV::CheckCurveLength;
  using KORGeometryTOV::CheckEvalPointsCount;
  using KORGeometryTOV::CheckLimits;
  using KORGeometryTOV::CheckPoint;
  using KORGeometryTOV::IsIdentity2D;
  using KORGeometryTOV::SubscribeTo;

private:
  KORGeometryTOV* _next = nullptr;
  KORGeometryTOV* _previous = nullptr;
  std::string _name;
  std::vector<std::string>* _journal;
  KORGeometryTOV* _support = nullptr;
  KORSubscription _kind = KORFullSubscription;
  KORMathBox _box;
};

// A geometry that does not subscribe: its subscriber links are those of the base.
class KORTOVPlainGeometry : public KORGeometryTOV
{
  KORDeclareClass

public:
  KORTOVPlainGeometry();
  long GetSize() const override { return static_cast<long>(sizeof(*this)); }
  int IsATypeOf(unsigned int iTypeCode) const override { return KORTOVIsATypeOf(0x04100003u, iTypeCode); }
  int GetType() const override { return 10; }
  void Stream(KORTOVStream&) const override {}
  void UnStream(KORTOVStream&) override {}
  void GetBoundingBox(KORMathBox& oBox) const { oBox.SetToEmpty(); }
  KORMathBox GetBoundingBox() const { return KORMathBox(); }
  using KORGeometryTOV::SubscribeTo;
};

// Puts iObject in iContainer's ring with a new tag, as the factory does.
void KORTOVAddToContainer(KORTOVContainer* iContainer, KORTOVObject* iObject, KORTOVMode iMode = KORTOVImplicit);

#endif
