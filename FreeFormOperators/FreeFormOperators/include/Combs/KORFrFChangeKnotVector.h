#ifndef KORFrFChangeKnotVector_h
#define KORFrFChangeKnotVector_h

class KORFrFNurbsMultiForm;
class KORKnotVector;
class KORMathNurbsMultiForm;

// Re-expresses a multi-form on another knot vector, in place (iInPlace non-zero) or on a new copy.
class KORFrFChangeKnotVector
{
public:
  KORFrFChangeKnotVector(KORMathNurbsMultiForm* ioMultiForm, const KORKnotVector* iKnots, short iInPlace);
  KORFrFChangeKnotVector(const KORFrFChangeKnotVector& iOther) = default;
  KORFrFChangeKnotVector& operator=(const KORFrFChangeKnotVector& iOther) = default;
  // Forgets the result: it belongs to the caller (or is the given multi-form).
  ~KORFrFChangeKnotVector() = default;

  KORFrFNurbsMultiForm* GetResult() const { return _result; }

private:
  KORFrFNurbsMultiForm* _result = nullptr;
};

#endif
