#include "KORSweepDebug.h"

#include "KORCartesianPoint.h"
#include "KORCloneManager.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORTOVDebug.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>

namespace
{
const char* const SweepDebugName = "KORSweepDebug";

// A colour share from 0 to 15 along the sweep; parameters outside [0, 1] keep to the ends.
int SweepDebugShade(double iShare)
{
  if (!(iShare > 0.))
    return 0;
  return static_cast<int>(std::min(iShare, 1.) * 15.);
}

void SweepDebugTrace(KORITOVObject* iObject, KORITOVObject* iCopy)
{
  KORTOVOutput& out = KORTOVOutput::_std_out;
  out << "Geometry duplicated (debug):" << static_cast<const void*>(iObject) << " tag=" << iObject->GetPersistentTag()
      << "  --->  " << static_cast<const void*>(iCopy) << " tag=" << (iCopy ? iCopy->GetPersistentTag() : 0UL)
      << KORTOVOutput::endl;
}
} // namespace

KORSweepDebug::KORSweepDebug(KORGeoFactory* iFactory) : _factory(iFactory)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, SweepDebugName, "KORGeoFactory");
}

KORSweepDebug::~KORSweepDebug()
{
  if (_plane)
    _factory->Remove(_plane, KORITOVContainer::KORRemoveObjectOnly);
  RemovePoints();
}

void KORSweepDebug::RemovePoints()
{
  for (KORCartesianPoint* point : _points)
    if (point)
      _factory->Remove(point, KORITOVContainer::KORRemoveObjectOnly);
  _points.clear();
}

void KORSweepDebug::InitializeSections(int iProfileCount, double*, int iPieceCount, KORFrFNurbsMultiForm*** iPieces,
                                       unsigned char)
{
  int poleCount = 0;
  if (iPieceCount > 0 && iProfileCount > 0)
  {
    if (!iPieces || !iPieces[0])
      KORFrFRaise(0x20003, __FILE__, __LINE__, SweepDebugName, "KORFrFNurbsMultiForm");
    for (int k = 0; k < iPieceCount; ++k)
    {
      if (!iPieces[0][k])
        KORFrFRaise(0x20003, __FILE__, __LINE__, SweepDebugName, "KORFrFNurbsMultiForm");
      poleCount += static_cast<int>(iPieces[0][k]->GetNumberOfCPsByForm());
    }
  }
  _previous = -1.0;
  _count = 0;
  _pieceCount = std::max(iPieceCount, 0);
  if (poleCount != _poleCount)
    RemovePoints();
  _poleCount = poleCount;
}

void KORSweepDebug::SetTangents(int, const KORMathVector*) {}

void KORSweepDebug::SetMovingFrame(KORFrFMovingFrame*) {}

// The section must carry the poles the trace was set up for.
void KORSweepDebug::CheckSection(KORFrFNurbsMultiForm** iIn) const
{
  if (!_pieceCount)
    return;
  if (!iIn)
    KORFrFRaise(0x20003, __FILE__, __LINE__, SweepDebugName, "KORFrFNurbsMultiForm");
  long poles = 0;
  for (int k = 0; k < _pieceCount; ++k)
  {
    if (!iIn[k])
      KORFrFRaise(0x20003, __FILE__, __LINE__, SweepDebugName, "KORFrFNurbsMultiForm");
    poles += iIn[k]->GetNumberOfCPsByForm();
  }
  if (poles != _poleCount)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFNurbsMultiForm");
}

void KORSweepDebug::EvalSection(double iW, const KORMathPlane& iPlane, KORFrFNurbsMultiForm** iIn,
                                KORFrFNurbsMultiForm**)
{
  CheckSection(iIn);
  ++_count;
  KORTOVOutput::_std_out << "KORSweepDebug::EvalSection num " << _count << " param:" << iW
                         << " delta:" << (iW - _previous) << " previous:" << _previous << KORTOVOutput::endl;
  UpdatePlane(iPlane);
  UpdatePoints(iIn);
  Duplicate(iW);
  _previous = iW;
}

void KORSweepDebug::UpdatePlane(const KORMathPlane& iPlane)
{
  if (_plane)
    _plane->SetAxis(iPlane);
  else
    _plane = _factory->CreatePlane(iPlane);
}

void KORSweepDebug::UpdatePoints(KORFrFNurbsMultiForm** iIn)
{
  const bool create = _points.empty();
  int index = 0;
  for (int k = 0; k < _pieceCount; ++k)
  {
    const long count = iIn[k]->GetNumberOfCPsByForm();
    for (long j = 1; j <= count; ++j, ++index)
    {
      const KORMathPoint pole = iIn[k]->GetOneControlPoint(j, 1);
      if (create)
        _points.push_back(_factory->CreateCartesianPoint(pole));
      else
        _points[index]->SetCoord(pole.GetX(), pole.GetY(), pole.GetZ());
    }
  }
}

// Copies of the plane and the poles, kept in the factory and coloured from red at the start of the
// sweep to blue at its end.
void KORSweepDebug::Duplicate(double iW)
{
  const int red = SweepDebugShade(1. - iW);
  const int blue = SweepDebugShade(iW);
  KORCloneManager manager(_factory, KORCloneManager::KORCloneShareInvariant);
  manager.Add(_plane, nullptr);
  for (KORCartesianPoint* point : _points)
    manager.Add(point, nullptr);
  manager.Run();
  auto keep = [&](KORITOVObject* iObject, int iGreen) {
    KORITOVObject* copy = manager.ReadImage(iObject);
    SweepDebugTrace(iObject, copy);
    if (!copy)
      return;
    copy->SetMode(KORTOVMode(1));
    KORTOVDebug::PutColor(copy, red, iGreen, blue);
  };
  keep(_plane, 8);
  for (KORCartesianPoint* point : _points)
    keep(point, 0);
}
