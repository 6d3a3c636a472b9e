#ifndef KORFrFSectionMk2_h
#define KORFrFSectionMk2_h

#include "KORFrFSection.h"

// The references, their ownership and the chain of a section. One ownership byte covers the coupling,
// the moving frame, the set of guides and each shape constraint (the constraint array stays the
// caller's). Creating sections in order, each with its predecessor, builds a chain.
class KORFrFSectionMk2 : public KORFrFSection
{
public:
  KORFrFSectionMk2() = default;
  KORFrFSectionMk2(KORFrFCoupling* iCoupling, KORFrFSetOfGuides* iGuides, KORFrFMovingFrame* iFrame,
                   KORFrFShapeConstraint** iConstraints, long iNbConstraints, KORFrFSection* iPrevious,
                   unsigned char iOwner);
  KORFrFSectionMk2(const KORFrFSectionMk2&) = delete;
  KORFrFSectionMk2& operator=(const KORFrFSectionMk2&) = delete;
  ~KORFrFSectionMk2() override;

  KORFrFSetOfGuides* GetSetOfGuides() const override { return _SetOfGuides; }
  KORFrFCoupling* GetCoupling() const override { return _Coupling; }
  KORFrFMovingFrame* GetMovingFrame() const override { return _MovingFrame; }
  long GetNumberOfShapeConstraints() const override { return _NbShapeConstraints; }
  KORFrFShapeConstraint** GetShapeConstraints() const override { return _ShapeConstraints; }
  KORFrFShapeConstraint* GetShapeConstraints(long iIndex) const override;

  KORFrFSection* GetNextSection() const override { return _NextSection; }
  KORFrFSection* GetPreviousSection() const override { return _PreviousSection; }
  KORFrFSection* GetFirstSection() const override { return _FirstSection; }
  KORFrFSection* GetLastSection() const override { return _LastSection; }
  long GetNumberOfSections() const override;

  KORNurbsCurve** GetAllProfiles(double iT, KORGeoFactory* iFactory) override;

  unsigned char GetTransformation(double iT, KORMathTransformation& oTransformation) override;
  KORMathTransformation* GetTransformation(double iT) override;

  void SetSetOfGuides(KORFrFSetOfGuides* iGuides) override;
  void SetCoupling(KORFrFCoupling* iCoupling) override;
  void SetMovingFrame(KORFrFMovingFrame* iFrame) override;
  void SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints) override;

protected:
  void SetNextSection(KORFrFSection* iSection) { _NextSection = iSection; }
  void SetPreviousSection(KORFrFSection* iSection) { _PreviousSection = iSection; }
  void SetNumberOfSections(long iRank) { _Rank = iRank; }
  // Stores a coupling the section made itself: it is removed with the section.
  void AdoptCoupling(KORFrFCoupling* iCoupling);

private:
  void JoinChain(KORFrFSection* iPrevious);
  void RemoveOwnedConstraints(long iNewCount, KORFrFShapeConstraint** iNewConstraints);

  KORFrFCoupling* _Coupling = nullptr;
  KORFrFSetOfGuides* _SetOfGuides = nullptr;
  KORFrFShapeConstraint** _ShapeConstraints = nullptr;
  long _NbShapeConstraints = 0;
  KORFrFMovingFrame* _MovingFrame = nullptr;
  KORFrFSection* _PreviousSection = nullptr;
  KORFrFSection* _NextSection = nullptr;
  KORFrFSection* _FirstSection = nullptr;
  KORFrFSection* _LastSection = nullptr;
  long _Rank = 1;
  unsigned char _OwnsCoupling = 0;
  unsigned char _OwnsMovingFrame = 0;
  unsigned char _OwnsSetOfGuides = 0;
  unsigned char _OwnsShapeConstraints = 0;
};

#endif
