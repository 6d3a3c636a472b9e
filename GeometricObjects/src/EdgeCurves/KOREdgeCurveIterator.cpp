#include "KOREdgeCurveIterator.h"

#include "KORCrvParam.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORGetEnv.h"
#include "KORPCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"


namespace
{
constexpr unsigned int kCurveType = 0x3000002;
constexpr unsigned int kEdgeCurveType = 0x3400003;
constexpr unsigned int kPCurveType = 0x3700003;
constexpr unsigned int kIntCurveType = 0x3410004;
constexpr unsigned int kSimCurveType = 0x3430004;
constexpr const char* kEdgeCurveIteratorSource = "GeometricObjects\\GeometricImpl.m\\src\\KOREdgeCurveIterator";

// Trace level from KORTOVDebugYP00IMPL, read once when the library is loaded.
const int kTraceLevel = KORGetEnvInteger("KORTOVDebugYP00IMPL");

// The curve as an edge curve, or null when it is not one.
const KOREdgeCurve* AsEdgeCurve(const KORCurve* iCurve)
{
  if (!iCurve || !iCurve->IsATypeOf(kEdgeCurveType))
    return nullptr;
  return dynamic_cast<const KOREdgeCurve*>(iCurve);
}

const KORPCurve* AsPCurve(const KORCurve* iCurve)
{
  if (!iCurve || !iCurve->IsATypeOf(kPCurveType))
    return nullptr;
  return dynamic_cast<const KORPCurve*>(iCurve);
}

const char* TypeName(unsigned int iType)
{
  switch (iType)
  {
  case kCurveType:
    return "KORCurveType     ";
  case kEdgeCurveType:
    return "KOREdgeCurveType ";
  case kIntCurveType:
    return "KORIntCurveType  ";
  case kSimCurveType:
    return "KORSimCurveType  ";
  case kPCurveType:
    return "KORPCurveType    ";
  default:
    return "unknown type     ";
  }
}

unsigned long TagOf(const KORITOVObject* iObject) { return iObject ? iObject->GetPersistentTag() : 0; }
} // namespace

// ---------------------------------------------------------------------------------------------------
// Storage

template <class Entry, long InlineCount>
KOREdgeCurveIterator::SmallArray<Entry, InlineCount>&
KOREdgeCurveIterator::SmallArray<Entry, InlineCount>::operator=(const SmallArray& iOther)
{
  if (this != &iOther)
  {
    Release();
    CopyFrom(iOther);
  }
  return *this;
}

template <class Entry, long InlineCount>
void KOREdgeCurveIterator::SmallArray<Entry, InlineCount>::Grow(long iCapacity)
{
  if (iCapacity <= _capacity)
    return;
  Entry* grown = new Entry[iCapacity]();
  for (long rank = 0; rank < _capacity; ++rank)
    grown[rank] = _data[rank];
  if (IsDynamic())
    delete[] _data;
  _data = grown;
  _capacity = iCapacity;
}

template <class Entry, long InlineCount>
void KOREdgeCurveIterator::SmallArray<Entry, InlineCount>::Release()
{
  if (IsDynamic())
    delete[] _data;
  _data = _inline;
  _capacity = InlineCount;
}

template <class Entry, long InlineCount>
void KOREdgeCurveIterator::SmallArray<Entry, InlineCount>::CopyFrom(const SmallArray& iOther)
{
  Grow(iOther._capacity);
  for (long rank = 0; rank < iOther._capacity; ++rank)
    _data[rank] = iOther._data[rank];
}

template <class Pointer>
long KOREdgeCurveIterator::PointerList<Pointer>::Find(const void* iValue) const
{
  for (long rank = 0; rank < count; ++rank)
    if (static_cast<const void*>(entries[rank]) == iValue)
      return rank;
  return -1;
}

template <class Pointer>
short KOREdgeCurveIterator::PointerList<Pointer>::Append(Pointer iValue)
{
  if (Find(iValue) >= 0)
    return 0;
  if (count == entries.GetCapacity())
    entries.Grow(count + 20);
  entries[count++] = iValue;
  return static_cast<short>(count);
}

template <class Pointer>
short KOREdgeCurveIterator::PointerList<Pointer>::Remove(const void* iValue)
{
  const long found = Find(iValue);
  if (found < 0)
    return 0;
  for (long rank = found; rank + 1 < count; ++rank)
    entries[rank] = entries[rank + 1];
  --count;
  return 1;
}

template <class Pointer>
void KOREdgeCurveIterator::PointerList<Pointer>::Cancel()
{
  entries.Release();
  count = 0;
}

// ---------------------------------------------------------------------------------------------------
// Life cycle and settings

KOREdgeCurveIterator::KOREdgeCurveIterator(const KOREdgeCurve* iEdgeCurve)
{
  BackToDefault();
  Set(iEdgeCurve);
  if (kTraceLevel != 0)
  {
    KORTOVOutput::_std_out << "KOREdgeCurveIterator::constructeur -> \n";
    Dump(KORTOVOutput::_std_out);
  }
}

KOREdgeCurveIterator::KOREdgeCurveIterator(const KOREdgeCurveIterator& iOther) { InitFrom(iOther); }

KOREdgeCurveIterator& KOREdgeCurveIterator::operator=(const KOREdgeCurveIterator& iOther)
{
  if (this != &iOther)
  {
    FreeMemory();
    InitFrom(iOther);
  }
  return *this;
}

KOREdgeCurveIterator::~KOREdgeCurveIterator() { FreeMemory(); }

// The copy takes the source's table, edge curve and first-level component, lists, target type and
// bounds, and the source's scan settings: its basic scan goes on after that first-level component,
// its tree scan starts again at the first node.
void KOREdgeCurveIterator::InitFrom(const KOREdgeCurveIterator& iOther)
{
  _Tree = iOther._Tree;
  _TreeSize = iOther._TreeSize;
  _TreeUpdated = iOther._TreeUpdated;
  _Stack.Release();
  _StackSize = 5;
  _Stack[0] = iOther._Stack[0];
  _Stack[1] = iOther._Stack[1];
  _CurDepth = 1;
  _MandatoryPCrv = iOther._MandatoryPCrv;
  _MandatorySurf = iOther._MandatorySurf;
  _TargetType = iOther._TargetType;
  _MinNbPCurves = iOther._MinNbPCurves;
  _MaxNbPCurves = iOther._MaxNbPCurves;
  _MinNbSurfaces = iOther._MinNbSurfaces;
  _MaxNbSurfaces = iOther._MaxNbSurfaces;
  _BasicScan = iOther._BasicScan;
  _Stutter = iOther._Stutter;
  _LeafScan = iOther._LeafScan;
  _CurNodeNumber = 0;
  _CurSubNodeNumber = 0;
  _CurNodeNbPCurves = -1;
  _CurNodeNbSurfaces = -1;
}

void KOREdgeCurveIterator::FreeMemory()
{
  _Tree.Release();
  _TreeSize = 0;
  _TreeUpdated = 0;
  _Stack.Release();
  _StackSize = 5;
  _MandatoryPCrv.Cancel();
  _MandatorySurf.Cancel();
}

const KOREdgeCurve* KOREdgeCurveIterator::GetElement() const { return AsEdgeCurve(_Stack[0]); }

void KOREdgeCurveIterator::Set(const KOREdgeCurve* iEdgeCurve)
{
  _Stack[0] = iEdgeCurve;
  _Stack[1] = nullptr;
  _TreeUpdated = 0;
  if (!_BasicScan)
    UpdateTree();
  _CurNodeNbPCurves = -1;
  _CurNodeNbSurfaces = -1;
  _CurSubNodeNumber = 0;
  _CurNodeNumber = 0;
  _CurDepth = 1;
}

void KOREdgeCurveIterator::Reset()
{
  _CurNodeNbPCurves = -1;
  _CurNodeNbSurfaces = -1;
  _CurDepth = 1;
  _CurSubNodeNumber = 0;
  _CurNodeNumber = 0;
  _Stack[1] = nullptr;
  for (long index = 0; index < _TreeSize; ++index)
  {
    _Tree[index]._ScanMet = 0;
    _Tree[index]._SubScanMet = 0;
  }
}

void KOREdgeCurveIterator::LocalReset()
{
  _CurSubNodeNumber = 0;
  for (long index = 0; index < _TreeSize; ++index)
    _Tree[index]._SubScanMet = 0;
}

void KOREdgeCurveIterator::SwitchToTreeScan()
{
  _BasicScan = 0;
  UpdateTree();
}

void KOREdgeCurveIterator::SetTargetType(unsigned int iType)
{
  _TargetType = iType;
  if (iType == 0)
    return;
  if (iType != kPCurveType)
    _LeafScan = 0;
  if (iType != kCurveType)
    SwitchToTreeScan();
}

void KOREdgeCurveIterator::SetLeafScan(short iLeafOnly)
{
  _LeafScan = iLeafOnly;
  if (!iLeafOnly)
    SwitchToTreeScan();
}

void KOREdgeCurveIterator::SetRepetitions(short iRepeat)
{
  _Stutter = iRepeat;
  if (!iRepeat)
    SwitchToTreeScan();
}

void KOREdgeCurveIterator::SetNbPCurves(long iMin, long iMax)
{
  _MinNbPCurves = iMin;
  _MaxNbPCurves = iMax;
  if (iMin >= 0 || iMax >= 0)
    SwitchToTreeScan();
}

void KOREdgeCurveIterator::SetNbSurfaces(long iMin, long iMax)
{
  _MinNbSurfaces = iMin;
  _MaxNbSurfaces = iMax;
  if (iMin >= 0 || iMax >= 0)
    SwitchToTreeScan();
}

short KOREdgeCurveIterator::AppendMandatoryPCurve(KORPCurve* iPCurve)
{
  const short count = _MandatoryPCrv.Append(iPCurve);
  SwitchToTreeScan();
  return count;
}

short KOREdgeCurveIterator::RemoveMandatoryPCurve(KORPCurve* iPCurve) { return _MandatoryPCrv.Remove(iPCurve); }
void KOREdgeCurveIterator::CancelAllMandatoryPCurves() { _MandatoryPCrv.Cancel(); }

short KOREdgeCurveIterator::AppendMandatorySurface(KORSurface* iSurface)
{
  const short count = _MandatorySurf.Append(iSurface);
  SwitchToTreeScan();
  return count;
}

short KOREdgeCurveIterator::RemoveMandatorySurface(KORSurface* iSurface) { return _MandatorySurf.Remove(iSurface); }
void KOREdgeCurveIterator::CancelAllMandatorySurfaces() { _MandatorySurf.Cancel(); }

void KOREdgeCurveIterator::BackToDefault()
{
  _TargetType = 0;
  _Stutter = 1;
  _LeafScan = 1;
  _MinNbPCurves = -1;
  _MaxNbPCurves = -1;
  _MinNbSurfaces = -1;
  _MaxNbSurfaces = -1;
  CancelAllMandatoryPCurves();
  CancelAllMandatorySurfaces();
  _BasicScan = 1;
}

short KOREdgeCurveIterator::GetPCurveNumber(KORPCurve* iPCurve)
{
  return static_cast<short>(_MandatoryPCrv.Find(iPCurve) + 1);
}

KORPCurve* KOREdgeCurveIterator::GetPCurve(short iNumber)
{
  return iNumber >= 1 && iNumber <= _MandatoryPCrv.count ? _MandatoryPCrv.entries[iNumber - 1] : nullptr;
}

short KOREdgeCurveIterator::GetSurfaceNumber(KORSurface* iSurface)
{
  return static_cast<short>(_MandatorySurf.Find(iSurface) + 1);
}

KORSurface* KOREdgeCurveIterator::GetSurface(short iNumber)
{
  return iNumber >= 1 && iNumber <= _MandatorySurf.count ? _MandatorySurf.entries[iNumber - 1] : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Table of nodes

void KOREdgeCurveIterator::UpdateTree()
{
  if (_TreeUpdated)
    return;
  _TreeSize = 0;
  const KORCurve* root = _Stack[0];
  if (root)
  {
    AppendNode(root, 1, 0);
    Expand(0, AsEdgeCurve(root));
  }
  _TreeUpdated = 1;
}

long KOREdgeCurveIterator::AppendNode(const KORCurve* iCurve, short iOrientation, long iFatherNumber)
{
  if (_TreeSize + 1 > _Tree.GetCapacity())
    _Tree.Grow(_TreeSize + 20);

  long occurrences = 1;
  for (long index = 0; index < _TreeSize; ++index)
    if (_Tree[index]._Crv == iCurve)
      ++occurrences;
  if (occurrences > 1)
    for (long index = 0; index < _TreeSize; ++index)
      if (_Tree[index]._Crv == iCurve)
        _Tree[index]._NbOcc = occurrences;

  const KORPCurve* pcurve = AsPCurve(iCurve);
  Node& node = _Tree[_TreeSize];
  node = Node();
  node._Crv = iCurve;
  node._FatherNodeNumber = iFatherNumber;
  node._Surf = pcurve ? pcurve->GetSurface() : nullptr;
  node._NbOcc = occurrences;
  node._GlobalOri = iOrientation;
  ++_TreeSize;

  if (iFatherNumber > 0)
    ++_Tree[iFatherNumber - 1]._NbSons;
  for (long father = iFatherNumber; father > 0; father = _Tree[father - 1]._FatherNodeNumber)
    ++_Tree[father - 1]._SubTreeSize;
  return _TreeSize - 1;
}

// Depth first, so that the table is in pre-order.
void KOREdgeCurveIterator::Expand(long iIndex, const KOREdgeCurve* iEdgeCurve)
{
  if (!iEdgeCurve)
    return;
  for (const KORCurve* component = iEdgeCurve->Next(nullptr); component; component = iEdgeCurve->Next(component))
  {
    const short orientation =
      static_cast<short>(_Tree[iIndex]._GlobalOri * iEdgeCurve->GetRelativeOrientation(component));
    const long added = AppendNode(component, orientation, iIndex + 1);
    Expand(added, AsEdgeCurve(component));
  }
}

long KOREdgeCurveIterator::FindNode(const void* iCurve) const
{
  for (long index = 0; index < _TreeSize; ++index)
    if (static_cast<const void*>(_Tree[index]._Crv) == iCurve)
      return index;
  return -1;
}

bool KOREdgeCurveIterator::SubTreeHoldsCurve(long iIndex, const void* iCurve) const
{
  const long end = iIndex + _Tree[iIndex]._SubTreeSize;
  for (long index = iIndex; index < end; ++index)
    if (static_cast<const void*>(_Tree[index]._Crv) == iCurve)
      return true;
  return false;
}

bool KOREdgeCurveIterator::SubTreeHoldsSurface(long iIndex, const void* iSurface) const
{
  const long end = iIndex + _Tree[iIndex]._SubTreeSize;
  for (long index = iIndex; index < end; ++index)
    if (static_cast<const void*>(_Tree[index]._Surf) == iSurface)
      return true;
  return false;
}

// ---------------------------------------------------------------------------------------------------
// Walks

KORCurve* KOREdgeCurveIterator::Next(short* oOrientation, long* oNbPCurves, long* oNbSurfaces)
{
  if (oOrientation)
  {
    *oOrientation = 0;
    SwitchToTreeScan();
  }
  if (kTraceLevel > 1)
  {
    KORTOVOutput::_std_out << "KOREdgeCurveIterator::Next() - entree -> \n";
    Dump(KORTOVOutput::_std_out);
  }
  if (oNbPCurves)
    *oNbPCurves = 0;
  if (oNbSurfaces)
    *oNbSurfaces = 0;

  KORCurve* found = _BasicScan ? NextFromStack() : NextFromTree();
  if (!_BasicScan && found)
  {
    if (oOrientation)
      *oOrientation = _Tree[_CurNodeNumber - 1]._GlobalOri;
    if (oNbPCurves)
    {
      UpdateNbPCurvesForCurNode();
      *oNbPCurves = _CurNodeNbPCurves;
    }
    if (oNbSurfaces)
    {
      UpdateNbSurfacesForCurNode();
      *oNbSurfaces = _CurNodeNbSurfaces;
    }
  }
  if (kTraceLevel > 1)
  {
    KORTOVOutput::_std_out << "KOREdgeCurveIterator::Next() - sortie -> ret = " << TagOf(found) << "\n";
    Dump(KORTOVOutput::_std_out);
  }
  return found;
}

// Entry d of the stack is the current component of the edge curve at entry d - 1.
KORCurve* KOREdgeCurveIterator::NextFromStack()
{
  for (;;)
  {
    const KOREdgeCurve* father = AsEdgeCurve(_Stack[_CurDepth - 1]);
    const KORCurve* component = father ? father->Next(_Stack[_CurDepth]) : nullptr;
    _Stack[_CurDepth] = component;
    if (!component)
    {
      if (_CurDepth == 1)
        return nullptr;
      --_CurDepth;
      continue;
    }
    if (!AsEdgeCurve(component))
      return const_cast<KORCurve*>(component);
    if (_CurDepth == _StackSize)
    {
      _StackSize *= 2;
      _Stack.Grow(_StackSize + 1);
    }
    ++_CurDepth;
    _Stack[_CurDepth] = nullptr;
  }
}

KORCurve* KOREdgeCurveIterator::NextFromTree()
{
  long found = -1;
  if (_LeafScan)
  {
    for (long index = _CurNodeNumber; index < _TreeSize && found < 0; ++index)
    {
      const Node& node = _Tree[index];
      if (node._NbSons != 0 || (!_Stutter && node._ScanMet))
        continue;
      StepTo(index + 1);
      if (MatchNode())
        found = index;
    }
  }
  else
  {
    while (found < 0)
    {
      StepTo(_CurNodeNumber + 1);
      if (_CurNodeNumber > _TreeSize)
      {
        _CurNodeNumber = 0;
        break;
      }
      if (!_Stutter && _Tree[_CurNodeNumber - 1]._ScanMet)
        continue;
      if (MatchNode())
        found = _CurNodeNumber - 1;
    }
  }
  if (found < 0)
    return nullptr;

  Node& node = _Tree[found];
  if (!_Stutter)
  {
    node._ScanMet = 1;
    if (node._NbOcc > 1)
      for (long index = found + 1; index < _TreeSize; ++index)
        if (_Tree[index]._Crv == node._Crv)
          _Tree[index]._ScanMet = 1;
  }
  return const_cast<KORCurve*>(node._Crv);
}

// The counts below a node are computed once per node.
void KOREdgeCurveIterator::StepTo(long iNodeNumber)
{
  _CurNodeNumber = iNodeNumber;
  _CurNodeNbPCurves = -1;
  _CurNodeNbSurfaces = -1;
}

bool KOREdgeCurveIterator::MatchNode()
{
  const long current = _CurNodeNumber - 1;
  if (_TargetType != 0 && !_Tree[current]._Crv->IsATypeOf(_TargetType))
    return false;
  for (long rank = 0; rank < _MandatoryPCrv.count; ++rank)
  {
    const KORCurve* pcurve = _MandatoryPCrv.entries[rank];
    if (!SubTreeHoldsCurve(current, pcurve))
      return false;
  }
  for (long rank = 0; rank < _MandatorySurf.count; ++rank)
    if (!SubTreeHoldsSurface(current, _MandatorySurf.entries[rank]))
      return false;
  if (_MinNbPCurves >= 0 || _MaxNbPCurves >= 0)
  {
    UpdateNbPCurvesForCurNode();
    if (_CurNodeNbPCurves < _MinNbPCurves || _CurNodeNbPCurves > _MaxNbPCurves)
      return false;
  }
  if (_MinNbSurfaces >= 0 || _MaxNbSurfaces >= 0)
  {
    UpdateNbSurfacesForCurNode();
    if (_CurNodeNbSurfaces < _MinNbSurfaces || _CurNodeNbSurfaces > _MaxNbSurfaces)
      return false;
  }
  return true;
}

void KOREdgeCurveIterator::UpdateNbPCurvesForCurNode()
{
  if (_CurNodeNbPCurves >= 0 || _CurNodeNumber < 1)
    return;
  const long first = _CurNodeNumber - 1;
  const long end = first + _Tree[first]._SubTreeSize;
  PointerList<const KORCurve*> distinct;
  long count = 0;
  bool repeated = false;
  for (long index = first; index < end; ++index)
  {
    if (!_Tree[index]._Surf)
      continue;
    ++count;
    repeated = repeated || _Tree[index]._NbOcc > 1;
    distinct.Append(_Tree[index]._Crv);
  }
  _CurNodeNbPCurves = repeated ? distinct.count : count;
}

void KOREdgeCurveIterator::UpdateNbSurfacesForCurNode()
{
  if (_CurNodeNbSurfaces >= 0 || _CurNodeNumber < 1)
    return;
  const long first = _CurNodeNumber - 1;
  const long end = first + _Tree[first]._SubTreeSize;
  PointerList<const KORSurface*> distinct;
  for (long index = first; index < end; ++index)
    if (_Tree[index]._Surf)
      distinct.Append(_Tree[index]._Surf);
  _CurNodeNbSurfaces = distinct.count;
}

KORPCurve* KOREdgeCurveIterator::NextPCurveOn(short iSurfaceNumber, short* oOrientation)
{
  if (oOrientation)
    *oOrientation = 0;
  if (_CurSubNodeNumber == 0)
    _CurSubNodeNumber = _CurNodeNumber;
  if (_CurSubNodeNumber == 0 || _CurNodeNumber < 1)
    return nullptr;

  const long last = _CurNodeNumber + _Tree[_CurNodeNumber - 1]._SubTreeSize - 1;
  const bool valid = iSurfaceNumber >= 1 && iSurfaceNumber <= _MandatorySurf.count;
  const KORSurface* surface = valid ? _MandatorySurf.entries[iSurfaceNumber - 1] : nullptr;
  long number = _CurSubNodeNumber;
  const KORPCurve* found = nullptr;
  if (valid)
  {
    for (; number <= last; ++number)
    {
      const Node& node = _Tree[number - 1];
      if (node._Surf && node._Surf == surface)
      {
        found = AsPCurve(node._Crv);
        if (found && oOrientation)
          *oOrientation = node._GlobalOri;
        break;
      }
    }
  }
  _CurSubNodeNumber = (number > last ? last : number) + 1;
  return const_cast<KORPCurve*>(found);
}

void KOREdgeCurveIterator::MakeSimplifiedPoec(KORPointOnEdgeCurve* iPoint, KORPointOnEdgeCurve*& oResult,
                                              KOREdgeCurve* iNode) const
{
  oResult = nullptr;
  const long node = iNode ? FindNode(static_cast<const KORCurve*>(iNode)) : _CurNodeNumber - 1;
  if (node < 0 || _Tree[node]._NbSons == 0 || !iPoint)
    return;
  const KOREdgeCurve* edge = AsEdgeCurve(_Tree[node]._Crv);
  if (!edge)
    return;
  KORGeoFactory* factory = iPoint->GetContainer();
  if (!factory)
    KORGeoThrowAt(KORGeometricObjectsInternalError(0x20002), kEdgeCurveIteratorSource, __LINE__,
                  "KOREdgeCurveIterator");

  KORCrvParam param;
  if (iPoint->GetParamOn(edge, param))
    oResult = factory->CreatePointOnEdgeCurve(edge, param, edge);
  const long specs = iPoint->GetSpecsCount();
  for (long rank = 0; rank < specs; ++rank)
  {
    const KORCurve* curve = nullptr;
    iPoint->GetSpec(rank, curve, param);
    if (!curve || !SubTreeHoldsCurve(node, curve))
      continue;
    if (oResult)
      oResult->SetParamOn(curve, param);
    else
      oResult = factory->CreatePointOnEdgeCurve(curve, param, edge);
  }
}

// ---------------------------------------------------------------------------------------------------
// Trace

void KOREdgeCurveIterator::Dump(KORTOVOutput& ioOutput) const
{
  ioOutput << " KOREdgeCurveIterator " << static_cast<const void*>(this) << "\n -----------------------------\n";
  ioOutput << "   _Tree = " << static_cast<const void*>(&_Tree[0]) << "   _StaticTree = "
           << (_Tree.IsDynamic() ? "no" : "yes") << "\n   _TreeSize =" << _TreeSize
           << "   _TreeAllocatedSize =" << (_Tree.IsDynamic() ? _Tree.GetCapacity() : 0L)
           << "   _DynamicTree = " << (_Tree.IsDynamic() ? 1 : 0) << "\n   _TreeUpdated = " << _TreeUpdated
           << "\n   _BasicScan = " << _BasicScan << "   _TargetType = " << TypeName(_TargetType)
           << " _Stutter = " << _Stutter << "   _LeafScan = " << _LeafScan << "\n";
  ioOutput << "   _NbMandatoryPCurves = " << _MandatoryPCrv.count;
  if (_MandatoryPCrv.count > 0)
  {
    ioOutput << " : _MandatoryPCrv = [ ";
    for (long rank = 0; rank < _MandatoryPCrv.count; ++rank)
      ioOutput << (rank ? "," : "") << TagOf(_MandatoryPCrv.entries[rank]);
    ioOutput << " ]";
  }
  ioOutput << "\n   _NbMandatorySurfaces = " << _MandatorySurf.count;
  if (_MandatorySurf.count > 0)
  {
    ioOutput << " : _MandatorySurf = [ ";
    for (long rank = 0; rank < _MandatorySurf.count; ++rank)
      ioOutput << (rank ? "," : "") << TagOf(_MandatorySurf.entries[rank]);
    ioOutput << " ]";
  }
  ioOutput << "\n";
  DumpStack(ioOutput);
  DumpTree(ioOutput);
  ioOutput << "   _CurNodeNumber    =" << _CurNodeNumber << "   _CurSubNodeNumber =" << _CurSubNodeNumber
           << "\n   _CurDepth         =" << _CurDepth << "\n   _CurNodeNbPCurves =" << _CurNodeNbPCurves
           << "   _CurNodeNbSurfaces  =" << _CurNodeNbSurfaces << "\n";
}

void KOREdgeCurveIterator::DumpStack(KORTOVOutput& ioOutput) const
{
  for (long depth = 0; depth <= _CurDepth && depth <= _StackSize; ++depth)
  {
    const KORCurve* curve = _Stack[depth];
    ioOutput << "     _Stack[" << depth << "] = " << static_cast<const void*>(curve);
    if (curve)
      ioOutput << " tag." << TagOf(curve) << " (" << curve->IsA() << ")";
    ioOutput << "\n";
  }
}

void KOREdgeCurveIterator::DumpTree(KORTOVOutput& ioOutput) const
{
  if (_TreeSize == 0)
  {
    ioOutput << "     _Tree = empty table\n";
    return;
  }
  for (long index = 0; index < _TreeSize; ++index)
    DumpNode(ioOutput, index);
}

void KOREdgeCurveIterator::DumpNode(KORTOVOutput& ioOutput, long iIndex) const
{
  const Node& node = _Tree[iIndex];
  ioOutput << " # " << iIndex << " :  _Crv =" << TagOf(node._Crv);
  if (kTraceLevel > 1)
    ioOutput << " " << static_cast<const void*>(node._Crv);
  ioOutput << "    _SubTreeSize =" << node._SubTreeSize << "   _FatherNodeNumber =" << node._FatherNodeNumber << " ("
           << (node._Crv ? node._Crv->IsA() : "") << ")" << "\n          _NbSons =" << node._NbSons;
  if (node._Surf)
    ioOutput << "\n          _Surf = tag." << TagOf(node._Surf) << " (" << node._Surf->IsA() << ")";
  else
    ioOutput << "   _Surf = 0";
  ioOutput << "\n          _NbOcc =" << node._NbOcc << "    _GlobalOri   =" << node._GlobalOri
           << "   _ScanMet =" << node._ScanMet << "   _SubScanMet =" << node._SubScanMet << "\n";
}
