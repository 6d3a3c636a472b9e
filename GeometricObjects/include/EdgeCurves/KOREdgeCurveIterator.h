#ifndef KOREdgeCurveIterator_h
#define KOREdgeCurveIterator_h

class KORCurve;
class KOREdgeCurve;
class KORPCurve;
class KORPointOnEdgeCurve;
class KORSurface;
class KORTOVOutput;

// Walks the components of an edge curve, whose components may themselves be edge curves.
//
// The basic scan (the default) returns the leaf curves one by one, depth first. The tree scan first
// builds the whole nesting as a table of nodes in pre-order, then returns the nodes that pass the
// filters: a target type, leaves only or all nodes, repetitions or not, mandatory p-curves and
// surfaces, bounds on the distinct p-curves and surfaces below a node; it also gives each curve's
// orientation relative to the iterated edge curve. Any setting that needs the table switches to the
// tree scan and builds the table, which is not rebuilt until Set: later changes of the edge curve
// are not seen. The iterator does not own the curves and surfaces it points to.
class KOREdgeCurveIterator
{
public:
  explicit KOREdgeCurveIterator(const KOREdgeCurve* iEdgeCurve);
  KOREdgeCurveIterator(const KOREdgeCurveIterator& iOther);
  KOREdgeCurveIterator& operator=(const KOREdgeCurveIterator& iOther);
  ~KOREdgeCurveIterator();

  // The iterated curve when it is an edge curve, else null.
  const KOREdgeCurve* GetElement() const;
  // Iterates another edge curve with the same settings, from its start.
  void Set(const KOREdgeCurve* iEdgeCurve);
  // Restarts the walk on the same edge curve; settings and table stay.
  void Reset();
  // Restarts the search of NextPCurveOn.
  void LocalReset();

  // 0: any type. Another type than that of curves switches to the tree scan; another type than that
  // of p-curves turns the leaf scan off.
  void SetTargetType(unsigned int iType);
  void SetLeafScan(short iLeafOnly);
  void SetRepetitions(short iRepeat);
  // Bounds on the distinct p-curves (surfaces) below a node; -1 for unset. Both are compared as
  // given, so a set minimum with an unset maximum lets no node pass.
  void SetNbPCurves(long iMin, long iMax);
  void SetNbSurfaces(long iMin, long iMax);
  // The new count, or 0 when the p-curve (surface) was already listed.
  short AppendMandatoryPCurve(KORPCurve* iPCurve);
  // 1 when removed, 0 when absent.
  short RemoveMandatoryPCurve(KORPCurve* iPCurve);
  void CancelAllMandatoryPCurves();
  short AppendMandatorySurface(KORSurface* iSurface);
  short RemoveMandatorySurface(KORSurface* iSurface);
  void CancelAllMandatorySurfaces();
  // Default settings, without restarting.
  void BackToDefault();

  // The next curve, or null at the end. Asking for the orientation switches to the tree scan for good.
  // In the tree scan the outputs receive the orientation of the curve relative to the edge curve and
  // the distinct p-curves and surfaces below it.
  KORCurve* Next(short* oOrientation = nullptr, long* oNbPCurves = nullptr, long* oNbSurfaces = nullptr);
  // The next p-curve below the current node that lies on mandatory surface iSurfaceNumber (from 1).
  KORPCurve* NextPCurveOn(short iSurfaceNumber, short* oOrientation = nullptr);
  // A new point on the node of iNode (the current node when null) made of the placements of
  // iPoint on curves of that node's subtree; oResult stays null when there is nothing to keep. Raises
  // internal error 0x20002 when iPoint has no container.
  void MakeSimplifiedPoec(KORPointOnEdgeCurve* iPoint, KORPointOnEdgeCurve*& oResult, KOREdgeCurve* iNode) const;

  // Position (from 1) in the mandatory list, 0 when absent; the entry of a position, null outside.
  short GetPCurveNumber(KORPCurve* iPCurve);
  KORPCurve* GetPCurve(short iNumber);
  short GetSurfaceNumber(KORSurface* iSurface);
  KORSurface* GetSurface(short iNumber);

private:
  // One occurrence of a curve in the nesting.
  struct Node
  {
    const KORCurve* _Crv = nullptr;
    long _SubTreeSize = 1;
    long _FatherNodeNumber = 0;
    long _NbSons = 0;
    const KORSurface* _Surf = nullptr;
    long _NbOcc = 1;
    short _GlobalOri = 1;
    short _ScanMet = 0;
    short _SubScanMet = 0;
  };

  // An array kept inline up to InlineCount entries, then on the heap.
  template <class Entry, long InlineCount>
  class SmallArray
  {
  public:
    SmallArray() = default;
    SmallArray(const SmallArray& iOther) { CopyFrom(iOther); }
    SmallArray& operator=(const SmallArray& iOther);
    ~SmallArray() { Release(); }

    Entry& operator[](long iRank) { return _data[iRank]; }
    const Entry& operator[](long iRank) const { return _data[iRank]; }
    long GetCapacity() const { return _capacity; }
    bool IsDynamic() const { return _data != _inline; }
    // Moves the entries to heap storage of iCapacity entries (never less than the current one).
    void Grow(long iCapacity);
    // Back to the inline storage, entries dropped.
    void Release();

  private:
    void CopyFrom(const SmallArray& iOther);

    Entry _inline[InlineCount] = {};
    Entry* _data = _inline;
    long _capacity = InlineCount;
  };

  // Distinct values appended to a list of pointers, with their count.
  template <class Pointer>
  struct PointerList
  {
    SmallArray<Pointer, 4> entries;
    long count = 0;

    long Find(const void* iValue) const;
    short Append(Pointer iValue);
    short Remove(const void* iValue);
    void Cancel();
  };

  void UpdateTree();
  long AppendNode(const KORCurve* iCurve, short iOrientation, long iFatherNumber);
  void Expand(long iIndex, const KOREdgeCurve* iEdgeCurve);
  KORCurve* NextFromStack();
  KORCurve* NextFromTree();
  void StepTo(long iNodeNumber);
  bool MatchNode();
  bool SubTreeHoldsCurve(long iIndex, const void* iCurve) const;
  bool SubTreeHoldsSurface(long iIndex, const void* iSurface) const;
  void UpdateNbPCurvesForCurNode();
  void UpdateNbSurfacesForCurNode();
  long FindNode(const void* iCurve) const;
  void SwitchToTreeScan();
  void InitFrom(const KOREdgeCurveIterator& iOther);
  void FreeMemory();
  void Dump(KORTOVOutput& ioOutput) const;
  void DumpStack(KORTOVOutput& ioOutput) const;
  void DumpTree(KORTOVOutput& ioOutput) const;
  void DumpNode(KORTOVOutput& ioOutput, long iIndex) const;

  SmallArray<Node, 12> _Tree;
  long _TreeSize = 0;
  short _TreeUpdated = 0;
  SmallArray<const KORCurve*, 6> _Stack;
  long _StackSize = 5;
  short _BasicScan = 1;
  unsigned int _TargetType = 0;
  short _Stutter = 1;
  short _LeafScan = 1;
  long _MinNbPCurves = -1;
  long _MaxNbPCurves = -1;
  long _MinNbSurfaces = -1;
  long _MaxNbSurfaces = -1;
  PointerList<KORPCurve*> _MandatoryPCrv;
  PointerList<KORSurface*> _MandatorySurf;
  long _CurNodeNumber = 0;
  long _CurSubNodeNumber = 0;
  long _CurNodeNbPCurves = -1;
  long _CurNodeNbSurfaces = -1;
  long _CurDepth = 1;
};

#endif
