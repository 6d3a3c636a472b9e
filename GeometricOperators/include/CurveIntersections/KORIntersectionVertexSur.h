#ifndef KORIntersectionVertexSur_h
#define KORIntersectionVertexSur_h

#include "KORMathPoint.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <vector>

class KORGeoFactory;
class KORMathFunctionX;
class KORSurface;

// A surface against a vertex of a boundary representation given by the n faces that meet there and,
// on each face, the images of the vertex at both ends of the face's contribution. Coinciding images:
// whether the vertex lies on the surface. Otherwise the images span a small closed polygon (face
// pieces, straight in the face's parameter plane; edge pieces, straight in space between consecutive
// faces) whose crossings with the surface are the VBF and VBE points, and whose images on the surface
// are the mixed points, each with the side it comes from: 1 from the side against the surface normal,
// -1 from the side along it (mixed points: 0 when the neighbours give no crossing), 5 when no point is
// current. The faces, parameters and surface are borrowed and must outlive the object.
class KORIntersectionVertexSur
{
public:
  // Entries 2k and 2k + 1 of iParameters belong to face k.
  KORIntersectionVertexSur(KORGeoFactory* iFactory, long iFaceCount, KORSurface** iFaces, KORSurParam* iParameters,
                           KORSurface* iSurface);
  ~KORIntersectionVertexSur() = default;
  // The object refers to its inputs and owns its results: not copied.
  KORIntersectionVertexSur(const KORIntersectionVertexSur&) = delete;
  KORIntersectionVertexSur& operator=(const KORIntersectionVertexSur&) = delete;

  // The surface's limits within which the surface parameters are sought (its own at construction).
  void SetLimits(const KORSurLimits& iLimits) { _limits = iLimits; }
  // Forgets the results of a previous run and finds them afresh; 0.
  int Run();

  // True when the images coincide on the surface, with the vertex's parameter there.
  unsigned char IsVertexSolution(KORSurParam& oParam) const;

  long GetNumberOfVBFPoints() const { return static_cast<long>(_faceCrossings.size()); }
  void BeginningVBFPoint() { _currentVBF = -1; }
  unsigned char NextVBFPoint() { return Advance(_currentVBF, _faceCrossings.size()); }
  // The current VBF point on the surface, its face, and its parameter on that face.
  void GetSurfaceParam(KORSurParam& oOnSurface, long& oFaceIndex, KORSurParam& oOnFace) const;
  long GetSignatureVBF() const;

  long GetNumberOfVBEPoints() const { return static_cast<long>(_edgeCrossings.size()); }
  void BeginningVBEPoint() { _currentVBE = -1; }
  unsigned char NextVBEPoint() { return Advance(_currentVBE, _edgeCrossings.size()); }
  // The current VBE point: k for the edge piece after face k, and its parameter on the surface.
  void GetSurfaceParam(long& oEdgeIndex, KORSurParam& oOnSurface) const;
  long GetSignatureVBE() const;

  long GetNumberOfMixedPoints() const { return static_cast<long>(_mixed.size()); }
  void BeginningMixedPoint() { _currentMixed = -1; }
  unsigned char NextMixedPoint() { return Advance(_currentMixed, _mixed.size()); }
  // The current mixed point: the image's index and its parameter on the surface.
  void GetSurfaceParamMixed(long& oImageIndex, KORSurParam& oOnSurface) const;
  long GetSignatureMixed() const;

private:
  struct Crossing
  {
    long index;
    long sign;
    KORSurParam onSurface;
    KORSurParam onFace;
  };

  static unsigned char Advance(long& ioCurrent, std::size_t iCount);
  static const Crossing* CurrentOf(const std::vector<Crossing>& iCrossings, long iCurrent);
  void ClearResults();
  // The first inclusion of image iImage in the surface within iTolerance; false when there is none.
  bool IncludeImage(long iImage, double iTolerance, bool iWithinLimits, KORSurParam& oParam) const;
  void FindMixedPoints(std::vector<unsigned char>& oMarked);
  void FindFaceCrossing(long iFace);
  void FindEdgeCrossing(long iEdge, long iFrom, long iTo);
  // Solves S(u, v) = iPiece(t) over the limits and t in [0, 1] from the ratio iRatio along the piece
  // between images iFrom and iTo; true with (u, v, t) when it converged.
  bool SolveOnPiece(const KORMathFunctionX* const* iPiece, long iFrom, long iTo, double iRatio,
                    double* oUVT) const;

  KORGeoFactory* _factory;
  long _faceCount;
  KORSurface** _faces;
  KORSurParam* _parameters;
  KORSurface* _surface;
  KORSurLimits _limits;

  std::vector<KORMathPoint> _images;
  std::vector<KORSurParam> _imageParams;
  std::vector<double> _distances;
  bool _vertexSolution = false;
  KORSurParam _vertexParam;

  std::vector<Crossing> _faceCrossings;
  std::vector<Crossing> _edgeCrossings;
  std::vector<Crossing> _mixed;
  long _currentVBF = -1;
  long _currentVBE = -1;
  long _currentMixed = -1;
};

// Destroys the object; null does nothing.
void Remove(KORIntersectionVertexSur* iIntersection);

#endif
