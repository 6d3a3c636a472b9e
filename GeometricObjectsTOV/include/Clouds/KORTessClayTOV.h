#ifndef KORTessClayTOV_h
#define KORTessClayTOV_h

#include "KORGeometryTOV.h"

#include <cstdint>
#include <vector>

class KORClay;
class KORMathBox;

// Base of the tessellations of the older clouds: triangles (three point indexes of the reference
// clay each) with three neighbour entries each, stored as given, and an activity bit per triangle.
// The tessellation subscribes to its reference and keeps its own subscriber links. A primitive index
// outside [0, m) raises input error 0x20006.
class KORTessClayTOV : public KORGeometryTOV
{
  KORDeclareTOVMetaClass

public:
  ~KORTessClayTOV() override;

  void NextSubscriber(KORGeometryTOV* iNext) override { _nextSubscriber = iNext; }
  KORGeometryTOV* NextSubscriber() const override { return _nextSubscriber; }
  void PreviousSubscriber(KORGeometryTOV* iPrevious) override { _previousSubscriber = iPrevious; }
  KORGeometryTOV* PreviousSubscriber() const override { return _previousSubscriber; }

  const KORClay* GetReference() const { return _reference; }
  long GetNumberOfPrimitives() const { return _m; }
  long GetNumberOfActivePrimitives() const;
  long* GetActivePrimitives(long& oNbActivePrimitives) const;
  const long* GetPrimitives() const { return _primitives.data(); }
  const long* GetNeighbours() const { return _neighbours.data(); }
  virtual long* GetPrimitivesInABox(long iBox) const = 0;
  void RemoveAPrimitive(long iIndex);
  void SetActivityForAPrimitive(long iIndex);
  void UnsetActivityForAPrimitive(long iIndex);
  void InvertActivity();
  unsigned char IsPrimitiveActive(long iIndex) const;
  // Deprecated: the box by value.
  KORMathBox GetBoundingBox() const;
  // The reference's box.
  void GetBoundingBox(KORMathBox& oBox) const;

  void Clear() override;
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;

protected:
  KORTessClayTOV();

  // m primitives and neighbours (3m each, both required, vertices checked against the reference's
  // points), the activity words (all ones when not given), the new reference in place of the old.
  void Set(KORClay* iReference, long iNbPrimitives, const long* iPrimitives, const long* iNeighbours,
           const unsigned long* iActivity);
  void CheckPrimitive(long iIndex) const;
  // The reference moved by the manager, then the modification signalled.
  void MoveReference(KORTransfoManager& iManager, const char* iMethod);
  void CopyInto(KORTessClayTOV& ioCopy, KORClay* iReferenceImage) const;
  void StreamTess(KORTOVStream& ioStream) const;
  // The record of a tessellation on a reference of interface Itf (iTypeCode): exactly one link; the
  // counts checked against the record; the vertices in [0, N) of the reference's points (the
  // neighbours, whose meaning is their creator's, are kept as read); else internal error 4 and the
  // object left as it was.
  void UnStreamTess(KORTOVStream& ioStream, unsigned int iTypeCode);
  void DumpTess(KORTOVOutput& oOutput, const char* iTitle) const;

private:
  long _m = 0;
  long _capacity = 0;
  std::vector<long> _primitives;
  std::vector<long> _neighbours;
  std::vector<uint32_t> _activity;
  KORClay* _reference = nullptr;
  KORGeometryTOV* _nextSubscriber = nullptr;
  KORGeometryTOV* _previousSubscriber = nullptr;
};

#endif
