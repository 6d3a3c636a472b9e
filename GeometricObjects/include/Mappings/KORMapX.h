#ifndef KORMapX_h
#define KORMapX_h

class KORCloneManager;
class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KORMathFunctionX;
class KORMathTransformation1D;
class KORTOVOutput;
class KORTOVStream;

// A parameter mapping between a reference curve and a second curve that run along the same path:
// it carries a parameter of either curve to the equivalent parameter of the other, within limits
// kept for each curve, and records the largest distance between equivalent points (the max gap).
//
// This base kind holds the reference curve alone; the kinds that derive from it add the other
// curve. Curves are neither counted nor owned; a mapping belongs to its owner, which deletes it.
// Operations that return a mapping return a new object owned by the caller unless they say they
// return the mapping itself.
class KORMapX
{
public:
  // Kinds of mapping; the number also ranks the kinds for composition.
  enum Type
  {
    KORMapXUndefined = 0,
    KORMapXTrivial = 1,
    KORMapXIdentity = 2,
    KORMapXLinear = 3,
    KORMapXMathFunction = 4,
    KORMapXSetOfPoints = 5
  };

  explicit KORMapX(const KORCurve* iRefCurve);
  explicit KORMapX(const KORMapX* iOther);
  KORMapX(const KORMapX&) = delete;
  KORMapX& operator=(const KORMapX&) = delete;
  virtual ~KORMapX();

  // Limits kept for one of the curves (input error 0x20019 for a curve of neither side). The base
  // keeps none: it answers the reference curve's maximum limits and ignores SetLimits.
  virtual void SetLimits(const KORCurve* iCurve, const KORCrvLimits& iLimits);
  virtual void GetLimits(const KORCurve* iCurve, KORCrvParam& oLow, KORCrvParam& oHigh) const;
  virtual void GetLimits(const KORCurve* iCurve, KORCrvLimits& oLimits) const;
  // The domain over which the mapping's own data are defined on a curve.
  virtual void GetMappingLimits(const KORCurve* iCurve, double& oLow, double& oHigh) const;
  // The mapping as a function of one variable, owned by the caller: from the reference curve to the
  // curve when iOrientation is non-zero, back otherwise.
  virtual KORMathFunctionX* CreateFunctionX(short iOrientation) const;
  // 1 when both curves run the same way, -1 otherwise.
  virtual short GetOrientation() const;
  virtual double GetMaxGap() const;
  // Measures the max gap, stores it and returns it.
  virtual double ComputeMaxGap();
  virtual int IsATypeOf(KORMapX::Type iType) const;
  virtual KORMapX::Type GetType() const;
  // The mapping's record; its owner writes the kind before it and the curves as linked objects.
  virtual void Stream(KORTOVStream& ioStream) const;
  // Reads the record into a mapping built on the curves; a damaged record raises the corrupted
  // container error 0x20012 and leaves the mapping as it was.
  virtual void UnStream(KORTOVStream& ioStream);
  // The parameter of the other curve equivalent to iParam on iCurve. The short is passed to the
  // kinds: the orientation, or the refinement flag of the mappings by couples.
  virtual void GetEquivalentParam(const KORCurve* iCurve, const KORCrvParam& iParam, KORCrvParam& oParam,
                                  short iOrientation) const;
  virtual const KORCurve* GetRefCurve() const;
  virtual const KORCurve* GetCurve() const;
  virtual const KORCurve* OtherCurve(const KORCurve* iCurve) const;
  // Replaces iOld by iNew; with a parameter change (new parameter = T(old parameter)) the mapping
  // is re-expressed. Returns the mapping itself or a new one; a new one is the caller's, and the
  // caller still owns this one.
  virtual KORMapX* SetCurve(const KORCurve* iOld, const KORCurve* iNew, const KORMathTransformation1D* iChange);
  // Each non-null curve replaces the one of its side, without any other change.
  virtual void SetCurves(const KORCurve* iRefCurve, const KORCurve* iCurve);
  // Exchanges the roles of the two curves.
  virtual void Invert();
  virtual KORMapX* Duplicate() const;
  // A duplicate on the manager's images of the curves.
  virtual KORMapX* Clone(KORCloneManager& ioManager) const;
  // The mapping from this mapping's unshared curve (as reference curve) to iOther's unshared curve.
  virtual KORMapX* CreateComposition(const KORMapX* iOther) const;
  // 1 for the reference curve, 2 for the curve, 0 for any other.
  virtual short IsContaining(const KORCurve* iCurve) const;
  // A simpler mapping of the same meaning (new, owned by the caller) or the mapping itself.
  virtual KORMapX* Simplify();
  virtual void Dump(KORTOVOutput& ioOutput) const;
  // Narrows the limits of both curves to their common, equivalent part.
  virtual void AdjustLimits();

protected:
  // This mapping's curve iShared is shared with iOther: the curve becomes iOther's other curve.
  virtual void Compose(const KORMapX* iOther, const KORCurve* iShared);
  // The value on the other curve equivalent to iValue on iCurve.
  virtual double GetEquivalentDouble(const KORCurve* iCurve, double iValue, short iOrientation) const;

  // The kinds work on other mappings through these.
  static double EquivalentDoubleOf(const KORMapX* iMap, const KORCurve* iCurve, double iValue, short iOrientation);
  static void ComposeOf(KORMapX* ioMap, const KORMapX* iOther, const KORCurve* iShared);
  // The result of simplifying a new mapping: the simpler mapping when there is one, iMap freed.
  static KORMapX* SimplifyNew(KORMapX* iMap);

  const KORCurve* _refCurve;

  friend class KORMapMathFunctionX;
};

#endif
