#include "KORFrFSweepShapeMk2.h"

#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCoupling.h"
#include "KORFrFIntersectionCoupling.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFProfile.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORFrFSetOfGuides.h"
#include "KORFrFSweepDomainArrays.h"
#include "KORFrFShapeConstraint.h"
#include "KORMathInterval.h"
#include "KORNurbsCurve.h"

#include <algorithm>
#include <memory>

namespace
{
// The forms of a section, deleted with their array whatever happens while they are read.
struct FrFSwShapeForms
{
  KORFrFNurbsMultiForm** forms = nullptr;
  long count = 0;
  ~FrFSwShapeForms()
  {
    for (long i = 0; forms && i < count; ++i)
      delete forms[i];
    delete[] forms;
  }
};

// A replaced ingredient is removed when it was owned; the new one stays the caller's. Handing the same
// one again changes nothing.
template <class T>
void FrFSwShapeReplace(T*& ioHeld, unsigned char& ioOwned, T* iNew)
{
  if (iNew == ioHeld)
    return;
  if (ioOwned)
    Remove(ioHeld);
  ioOwned = 0;
  ioHeld = iNew;
}

// Restores the working domain of a shape on every exit.
class FrFSwShapeDomainGuard
{
public:
  FrFSwShapeDomainGuard(KORFrFSweepShape* iShape, long iDomain)
    : _shape(iShape), _saved(iShape->GetWorkingDomain())
  {
    _shape->SetWorkingDomain(iDomain);
  }
  ~FrFSwShapeDomainGuard() { _shape->SetWorkingDomain(_saved); }
  FrFSwShapeDomainGuard(const FrFSwShapeDomainGuard&) = delete;
  FrFSwShapeDomainGuard& operator=(const FrFSwShapeDomainGuard&) = delete;

private:
  KORFrFSweepShape* _shape;
  long _saved;
};
} // namespace

KORFrFSweepShapeMk2::KORFrFSweepShapeMk2(KORFrFCoupling* iCoupling, KORFrFSetOfGuides* iGuides,
                                         KORFrFMovingFrame* iFrame, KORFrFShapeConstraint** iConstraints,
                                         long iNbConstraints, KORFrFSweepShape* iPrevious, unsigned char iOwns)
  : KORFrFSweepShapeMk2(iGuides, nullptr, iFrame, iCoupling, iConstraints, iNbConstraints, iPrevious, iOwns)
{
  _ownsBaseCurves = 0;
}

KORFrFSweepShapeMk2::KORFrFSweepShapeMk2(KORFrFSetOfGuides* iGuides, KORFrFSetOfBaseCurves* iBaseCurves,
                                         KORFrFMovingFrame* iFrame, KORFrFCoupling* iCoupling,
                                         KORFrFShapeConstraint** iConstraints, long iNbConstraints,
                                         KORFrFSweepShape* iPrevious, unsigned char iOwns)
{
  // Checked before anything is taken: a shape that fails here owns nothing.
  if (iNbConstraints < 0 || (iNbConstraints > 0 && !iConstraints))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFSweepShapeMk2", "nbConstraints");
  KORFrFSweepShapeMk2* previous = ChainLinkOf(iPrevious);
  const unsigned char owns = iOwns ? 1 : 0;
  _baseCurves = iBaseCurves;
  _coupling = iCoupling;
  _guides = iGuides;
  _constraints = iConstraints;
  _nbConstraints = static_cast<int>(iNbConstraints);
  _movingFrame = iFrame;
  _ownsCoupling = owns;
  _ownsGuides = owns;
  _ownsConstraints = owns;
  _ownsMovingFrame = owns;
  _ownsBaseCurves = owns;
  _domains = new KORMathInterval[1]{KORMathInterval(0.0, 1.0)};
  _nbDomains = 1;
  LinkAfter(previous);
}

KORFrFSweepShapeMk2::~KORFrFSweepShapeMk2()
{
  CleanDomainsAndIndex();
  Unlink();
  _factory = nullptr;
  if (_ownsBaseCurves)
    Remove(_baseCurves);
  if (_ownsCoupling)
    Remove(_coupling);
  if (_ownsMovingFrame)
    Remove(_movingFrame);
  if (_ownsGuides)
    Remove(_guides);
  if (_ownsConstraints)
    RemoveConstraintsNotIn(0, nullptr);
}

// ---- Chain ----

KORFrFSweepShapeMk2* KORFrFSweepShapeMk2::ChainLinkOf(KORFrFSweepShape* iPrevious)
{
  if (!iPrevious)
    return nullptr;
  // Creation time only: a shape of another kind cannot carry the chain's links.
  auto* previous = dynamic_cast<KORFrFSweepShapeMk2*>(iPrevious);
  if (!previous)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFSweepShapeMk2", "previous");
  // A shape that already has a next one would fork the chain and lose its tail.
  if (previous->_nextShape)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFSweepShapeMk2", "previous");
  return previous;
}

void KORFrFSweepShapeMk2::LinkAfter(KORFrFSweepShapeMk2* iPrevious)
{
  _previousShape = iPrevious;
  _nextShape = nullptr;
  _lastShape = this;
  if (iPrevious)
  {
    _position = iPrevious->_position + 1;
    iPrevious->_nextShape = this;
    _firstShape = iPrevious->_firstShape;
  }
  else
  {
    _firstShape = this;
    _position = 1;
  }
  for (KORFrFSweepShapeMk2* shape = _firstShape; shape && shape != this; shape = shape->_nextShape)
    shape->_lastShape = this;
}

// A shape deleted alone leaves a consistent chain behind instead of dangling links.
void KORFrFSweepShapeMk2::Unlink()
{
  KORFrFSweepShapeMk2* previous = _previousShape;
  KORFrFSweepShapeMk2* next = _nextShape;
  if (previous)
    previous->_nextShape = next;
  if (next)
    next->_previousShape = previous;
  KORFrFSweepShapeMk2* first = previous ? _firstShape : next;
  KORFrFSweepShapeMk2* last = next ? _lastShape : previous;
  for (KORFrFSweepShapeMk2* shape = next; shape; shape = shape->_nextShape)
    shape->_position -= 1;
  for (KORFrFSweepShapeMk2* shape = first; shape; shape = shape->_nextShape)
  {
    shape->_firstShape = first;
    shape->_lastShape = last;
  }
  _previousShape = nullptr;
  _nextShape = nullptr;
  _firstShape = nullptr;
  _lastShape = nullptr;
}

void KORFrFSweepShapeMk2::SetNextShape(KORFrFSweepShapeMk2* iNext) { _nextShape = iNext; }

void KORFrFSweepShapeMk2::SetPreviousShape(KORFrFSweepShapeMk2* iPrevious) { _previousShape = iPrevious; }

void KORFrFSweepShapeMk2::SetNumberOfShapes(int iCount) { _position = iCount; }

long KORFrFSweepShapeMk2::GetNumberOfShapes() const { return _lastShape ? _lastShape->_position : 1; }

KORFrFSweepShape** KORFrFSweepShapeMk2::GetAllShapes(long& oCount) const
{
  oCount = GetNumberOfShapes();
  auto** shapes = new KORFrFSweepShape*[oCount > 0 ? oCount : 1]();
  long i = 0;
  for (KORFrFSweepShapeMk2* shape = _firstShape; shape && i < oCount; shape = shape->_nextShape)
    shapes[i++] = shape;
  oCount = i;
  return shapes;
}

// ---- Domains ----

void KORFrFSweepShapeMk2::CleanDomainsAndIndex()
{
  FrFSwFreeDomainArrays(_domains, _startCurveIndices, _endCurveIndices);
  _nbDomains = 0;
  _nbCouplingCurves = 0;
}

long KORFrFSweepShapeMk2::GetNumberOfDomains() const { return _nbDomains; }

KORMathInterval* KORFrFSweepShapeMk2::GetOneDomain(long iIndex) const
{
  if (iIndex < 0 || iIndex >= _nbDomains)
    return nullptr;
  return _domains + iIndex;
}

void KORFrFSweepShapeMk2::SetDomains(KORMathInterval* iDomains, long iCount)
{
  if (iCount < 0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFSweepShapeMk2::SetDomains", "nbDomains");
  if (iCount > 0 && !iDomains)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepShapeMk2::SetDomains", "KORMathInterval");
  auto* domains = new KORMathInterval[iCount > 0 ? iCount : 1];
  std::copy(iDomains, iDomains + iCount, domains);
  CleanDomainsAndIndex();
  _domains = domains;
  _nbDomains = static_cast<int>(iCount);
  if (_workingDomain >= _nbDomains)
    _workingDomain = 0;
}

void KORFrFSweepShapeMk2::SetDomains(KORMathInterval* iDomains, long iCount, long* iStarts, long* iEnds)
{
  if (iCount < 0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFSweepShapeMk2::SetDomains", "nbDomains");
  if (iCount > 0 && !iDomains)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepShapeMk2::SetDomains", "KORMathInterval");
  if (iCount > 0 && (!iStarts || !iEnds))
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepShapeMk2::SetDomains", "long");
  const long curves = _coupling ? _coupling->GetNumberOfCurve() : 0;
  const long entries = iCount * (curves + 1);
  std::unique_ptr<KORMathInterval[]> domains(new KORMathInterval[iCount > 0 ? iCount : 1]);
  std::unique_ptr<long[]> starts(new long[entries > 0 ? entries : 1]);
  std::unique_ptr<long[]> ends(new long[entries > 0 ? entries : 1]);
  std::copy(iDomains, iDomains + iCount, domains.get());
  std::copy(iStarts, iStarts + entries, starts.get());
  std::copy(iEnds, iEnds + entries, ends.get());
  // The frame checks the master curves: when it refuses them the shape keeps its domains.
  if (_movingFrame)
    _movingFrame->SetDomains(domains.get(), iCount, starts.get(), ends.get());
  CleanDomainsAndIndex();
  _domains = domains.release();
  _startCurveIndices = starts.release();
  _endCurveIndices = ends.release();
  _nbDomains = static_cast<int>(iCount);
  _nbCouplingCurves = static_cast<int>(curves);
  if (_workingDomain >= _nbDomains)
    _workingDomain = 0;
}

void KORFrFSweepShapeMk2::SetWorkingDomain(long iIndex)
{
  if (iIndex < 0 || iIndex >= _nbDomains)
    return;
  _workingDomain = static_cast<int>(iIndex);
  if (!_startCurveIndices || !_endCurveIndices)
    return;
  if (_movingFrame)
    _movingFrame->SetWorkingDomain(iIndex);
  NarrowCoupling(iIndex);
}

// Only the intersection coupling follows the domains; it reads one entry per curve it has.
void KORFrFSweepShapeMk2::NarrowCoupling(long iIndex) const
{
  if (!_coupling || _nbCouplingCurves <= 0 || _coupling->GetNumberOfCurve() != _nbCouplingCurves)
    return;
  KORCouplingType type = KORParametricCoupling;
  _coupling->GetType(type);
  if (type != KORIntersectionCoupling)
    return;
  const long offset = _nbDomains + static_cast<long>(_nbCouplingCurves) * iIndex;
  static_cast<KORFrFIntersectionCoupling*>(_coupling)->SetWorkingDomain(_startCurveIndices + offset,
                                                                         _endCurveIndices + offset);
}

long KORFrFSweepShapeMk2::GetWorkingDomain() const { return _workingDomain; }

double KORFrFSweepShapeMk2::GetTotalLength() const
{
  KORFrFCompositeCurveMapping* mapping = _movingFrame ? _movingFrame->GetMapping() : nullptr;
  return mapping ? mapping->GetTotalLength() : 1.0;
}

// ---- Evaluation defaults ----

void KORFrFSweepShapeMk2::EvalFirstDeriv(double, double*) const {}
void KORFrFSweepShapeMk2::EvalFirstDeriv(double, KORMathSetOfVectors*) const {}
void KORFrFSweepShapeMk2::EvalSecondDeriv(double, double*) const {}
void KORFrFSweepShapeMk2::EvalSecondDeriv(double, KORMathSetOfVectors*) const {}
unsigned char KORFrFSweepShapeMk2::IsEvalFirstDerivAvailable() const { return 0; }
unsigned char KORFrFSweepShapeMk2::IsEvalSecondDerivAvailable() const { return 0; }
unsigned char KORFrFSweepShapeMk2::GetFirstDeriv(double, double*) const { return 0; }
unsigned char KORFrFSweepShapeMk2::IsRational() const { return 0; }
void KORFrFSweepShapeMk2::EvalRational(double, double*) const {}

// ---- Ingredients ----

KORFrFSetOfGuides* KORFrFSweepShapeMk2::GetSetOfGuides() const { return _guides; }

void KORFrFSweepShapeMk2::SetSetOfGuides(KORFrFSetOfGuides* iGuides)
{
  FrFSwShapeReplace(_guides, _ownsGuides, iGuides);
}

KORFrFCoupling* KORFrFSweepShapeMk2::GetCoupling() const { return _coupling; }

void KORFrFSweepShapeMk2::SetCoupling(KORFrFCoupling* iCoupling)
{
  FrFSwShapeReplace(_coupling, _ownsCoupling, iCoupling);
}

KORFrFMovingFrame* KORFrFSweepShapeMk2::GetMovingFrame() const { return _movingFrame; }

void KORFrFSweepShapeMk2::SetMovingFrame(KORFrFMovingFrame* iFrame)
{
  FrFSwShapeReplace(_movingFrame, _ownsMovingFrame, iFrame);
}

KORFrFSetOfBaseCurves* KORFrFSweepShapeMk2::GetBaseCurves() const { return _baseCurves; }

void KORFrFSweepShapeMk2::SetBaseCurves(KORFrFSetOfBaseCurves* iBaseCurves)
{
  FrFSwShapeReplace(_baseCurves, _ownsBaseCurves, iBaseCurves);
}

long KORFrFSweepShapeMk2::GetNumberOfShapeConstraints() const { return _nbConstraints; }

KORFrFShapeConstraint** KORFrFSweepShapeMk2::GetShapeConstraints() const { return _constraints; }

KORFrFShapeConstraint* KORFrFSweepShapeMk2::GetShapeConstraints(long iIndex) const
{
  if (!_constraints || iIndex < 0 || iIndex >= _nbConstraints)
    return nullptr;
  return _constraints[iIndex];
}

void KORFrFSweepShapeMk2::SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints)
{
  if (iCount < 0 || (iCount > 0 && !iConstraints))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFSweepShapeMk2::SetShapeConstraints", "nbConstraints");
  if (_ownsConstraints)
    RemoveConstraintsNotIn(iCount, iConstraints);
  _constraints = iConstraints;
  _nbConstraints = static_cast<int>(iCount);
}

// Removes the owned constraints, except those the new array keeps (they would be left dangling).
void KORFrFSweepShapeMk2::RemoveConstraintsNotIn(long iCount, KORFrFShapeConstraint** iKept)
{
  if (!_constraints || iKept == _constraints)
    return;
  for (int i = 0; i < _nbConstraints; ++i)
  {
    if (!_constraints[i] || (iKept && std::find(iKept, iKept + iCount, _constraints[i]) != iKept + iCount))
      continue;
    Remove(_constraints[i]);
  }
}

void KORFrFSweepShapeMk2::SetMasterGuideOrientation(long) {}
void KORFrFSweepShapeMk2::SetMasterProfileOrientation(long) {}
void KORFrFSweepShapeMk2::SetMasterGuideIndex(long iIndex) { _masterGuideIndex = static_cast<int>(iIndex); }
void KORFrFSweepShapeMk2::SetMasterProfileIndex(long iIndex) { _masterProfileIndex = static_cast<int>(iIndex); }
long KORFrFSweepShapeMk2::GetMasterGuideIndex() const { return _masterGuideIndex; }
long KORFrFSweepShapeMk2::GetMasterProfileIndex() const { return _masterProfileIndex; }

KORGeoFactory* KORFrFSweepShapeMk2::GetFactory() const { return _factory; }
void KORFrFSweepShapeMk2::SetFactory(KORGeoFactory* iFactory) { _factory = iFactory; }

// ---- Profiles ----

void KORFrFSweepShapeMk2::ComputeNewProfileParameter(const KORFrFCCvParam& iIn, KORFrFCCvParam& oOut)
{
  KORFrFProfile* profile = GetProfile();
  if (profile)
    profile->ComputeNewParameter(iIn, oOut);
  else
    oOut = iIn;
}

KORCurve** KORFrFSweepShapeMk2::GetAllProfiles(double iW, KORGeoFactory* iFactory) const
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepShapeMk2::GetAllProfiles", "KORGeoFactory");
  FrFSwShapeForms section;
  section.count = GetNumberOfSurfaces();
  section.forms = GetProfile(iW);
  if (!section.forms || section.count <= 0)
    return nullptr;
  std::unique_ptr<KORCurve*[]> curves(new KORCurve*[section.count]());
  for (long i = 0; i < section.count; ++i)
    curves[i] = section.forms[i] ? section.forms[i]->ConvertToNurbsCurve(iFactory) : nullptr;
  return curves.release();
}

KORCurve* KORFrFSweepShapeMk2::GetOneProfile(long iIndex, double iW, KORGeoFactory* iFactory) const
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepShapeMk2::GetOneProfile", "KORGeoFactory");
  FrFSwShapeForms section;
  section.count = GetNumberOfSurfaces();
  if (iIndex < 0 || iIndex >= section.count)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFSweepShapeMk2::GetOneProfile", "index");
  section.forms = GetProfile(iW);
  if (!section.forms || !section.forms[iIndex])
    return nullptr;
  return section.forms[iIndex]->ConvertToNurbsCurve(iFactory);
}

unsigned char KORFrFSweepShapeMk2::GetTransformation(double, KORMathTransformation&, KORMathPoint*) const { return 0; }
unsigned char KORFrFSweepShapeMk2::GetTransformation(double, KORMathTransformation&) const { return 0; }
KORMathTransformation* KORFrFSweepShapeMk2::GetTransformation(double) const { return nullptr; }

// ---- Composite-curve parameters ----

// Whether domain iDomain covers master-guide curve iCurve.
unsigned char KORFrFSweepShapeMk2::CoversCurve(long iDomain, long iCurve) const
{
  if (!_startCurveIndices || !_endCurveIndices || iDomain < 0 || iDomain >= _nbDomains)
    return 0;
  return _startCurveIndices[iDomain] <= iCurve && iCurve <= _endCurveIndices[iDomain];
}

unsigned char KORFrFSweepShapeMk2::Locate(const KORFrFCCvParam& iParam, KORFrFSweepShapeMk2*& oShape,
                                          long& oDomain, double& oW) const
{
  KORFrFCompositeCurveMapping* mapping = _movingFrame ? _movingFrame->GetMapping() : nullptr;
  if (!mapping)
    return 0;
  const long curve = iParam.GetCrvIndex();
  oShape = nullptr;
  if (GetNumberOfShapes() == 1)
  {
    for (long j = 0; j < _nbDomains && !oShape; ++j)
    {
      if (CoversCurve(j, curve))
      {
        oShape = const_cast<KORFrFSweepShapeMk2*>(this);
        oDomain = j;
      }
    }
  }
  else
  {
    for (KORFrFSweepShapeMk2* shape = _firstShape; shape && !oShape; shape = shape->_nextShape)
    {
      if (shape->CoversCurve(0, curve))
      {
        oShape = shape;
        oDomain = 0;
      }
    }
  }
  if (!oShape)
    return 0;
  oW = mapping->InvEval(iParam);
  return 1;
}

KORCurve** KORFrFSweepShapeMk2::GetAllProfiles(const KORFrFCCvParam& iParam, KORGeoFactory* iFactory) const
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepShapeMk2::GetAllProfiles", "KORGeoFactory");
  KORFrFSweepShapeMk2* shape = nullptr;
  long domain = 0;
  double w = 0.0;
  if (!Locate(iParam, shape, domain, w))
    return nullptr;
  FrFSwShapeDomainGuard guard(shape, domain);
  return shape->GetAllProfiles(w, iFactory);
}

void KORFrFSweepShapeMk2::GetLocalFrame(const KORFrFCCvParam& iParam, KORMathAxis& oAxis) const
{
  KORFrFSweepShapeMk2* shape = nullptr;
  long domain = 0;
  double w = 0.0;
  if (!Locate(iParam, shape, domain, w))
    return;
  FrFSwShapeDomainGuard guard(shape, domain);
  shape->GetLocalFrame(w, oAxis);
}

void KORFrFSweepShapeMk2::GetLocalFrame(double, KORMathAxis&) const {}

void KORFrFSweepShapeMk2::RefreshDatas() {}
void KORFrFSweepShapeMk2::SetSpine() { _spine = 1; }
unsigned char KORFrFSweepShapeMk2::IsSpine() const { return _spine; }
void KORFrFSweepShapeMk2::SetSectionSolverEngine(KORSectionSolverEngine*) {}

void Remove(KORFrFSweepShape*& ioShape)
{
  if (!ioShape)
    return;
  long count = 0;
  std::unique_ptr<KORFrFSweepShape*[]> shapes(ioShape->GetAllShapes(count));
  const bool listed = shapes && std::find(shapes.get(), shapes.get() + count, ioShape) != shapes.get() + count;
  for (long i = 0; shapes && i < count; ++i)
    delete shapes[i];
  if (!listed)
    delete ioShape;
  ioShape = nullptr;
}
