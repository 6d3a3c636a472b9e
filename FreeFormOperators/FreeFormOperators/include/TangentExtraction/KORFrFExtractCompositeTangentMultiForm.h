#ifndef KORFrFExtractCompositeTangentMultiForm_h
#define KORFrFExtractCompositeTangentMultiForm_h

#include <vector>

class KORCrvLimits;
class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORMathVector;
class KORPCurve;

// One tangent extraction per curve of a chain (curve i runs from vertex i to vertex i + 1), the vector
// lengths made continuous along the chain: a law of norms through the flagged vertices, or the one
// flagged vertex's norm everywhere. The arrays given are borrowed; vertex vectors may be null.
class KORFrFExtractCompositeTangentMultiForm
{
public:
  KORFrFExtractCompositeTangentMultiForm(KORPCurve** iPCurves, KORCrvLimits** iLimits, long* iOrientations,
                                         long iCount, double iTolerance, KORMathVector** iVectors, long* iNormFlags);
  KORFrFExtractCompositeTangentMultiForm(KORGeoFactory* iFactory, KORFrFNurbsMultiForm** iCurves,
                                         long* iOrientations, long iCount, double iTolerance,
                                         KORMathVector** iVectors, long* iNormFlags);
  virtual ~KORFrFExtractCompositeTangentMultiForm();
  KORFrFExtractCompositeTangentMultiForm(const KORFrFExtractCompositeTangentMultiForm&) = delete;
  KORFrFExtractCompositeTangentMultiForm& operator=(const KORFrFExtractCompositeTangentMultiForm&) = delete;

  void Run();
  // The n results; the multiforms belong to the caller, the array to this object.
  KORFrFNurbsMultiForm** GetTangentMultiForm() { return _results.data(); }

private:
  // The parameter length of curve i (limits or knot range).
  double CurveLength(long iCurve) const;
  bool IsFlagged(long iVertex) const { return _normFlags && _normFlags[iVertex] && _vectors[iVertex]; }

  KORGeoFactory* _factory = nullptr;
  double _tolerance = 0.0;
  long* _orientations = nullptr;
  long _count = 0;
  double _commonNorm = -1.0;
  KORPCurve** _pcurves = nullptr;
  KORMathVector** _vectors = nullptr;
  KORCrvLimits** _limits = nullptr;
  KORFrFNurbsMultiForm** _curves = nullptr;
  long* _normFlags = nullptr;
  std::vector<KORFrFNurbsMultiForm*> _results;
};

#endif
