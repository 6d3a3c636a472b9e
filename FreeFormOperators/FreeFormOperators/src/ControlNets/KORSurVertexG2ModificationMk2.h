#ifndef KORSurVertexG2ModificationMk2_h
#define KORSurVertexG2ModificationMk2_h

#include "KORSurVertexG2Modification.h"

#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <array>
#include <cstddef>
#include <vector>

class KORKnotVector;

class KORSurVertexG2ModificationMk2 : public KORSurVertexG2Modification
{
public:
  KORSurVertexG2ModificationMk2(KORGeoFactory* iFactory, KORNurbsSurface* iSurface, long iVStart, long iVEnd,
                                long iUStart, long iUEnd, const KORMathGridOfVectors* iField);
  KORSurVertexG2ModificationMk2(const KORSurVertexG2ModificationMk2&) = delete;
  KORSurVertexG2ModificationMk2& operator=(const KORSurVertexG2ModificationMk2&) = delete;

  void Run() override;
  void SetContinuityOnBorder(long iVStart, long iVEnd, long iUStart, long iUEnd) override;
  void SetMovingField(const KORMathGridOfVectors* iField) override;

  // The border numbering of the normal sets and of the codes.
  enum Border
  {
    VStart = 0,
    UStart = 1,
    VEnd = 2,
    UEnd = 3
  };

protected:
  // The normals along the four borders at the Greville parameters of their control points.
  void ComputeNormals();

private:
  // One border position: the second and third rows from the border point P1. oP2 and oP3 receive the
  // new rows; false when neither moves.
  struct BorderRows
  {
    KORMathPoint p1, p2, p3;
    KORMathVector m2, m3, normal;
  };
  bool ComputeCPs(const BorderRows& iRows, long iCode, double iCrossRatio, KORMathPoint& oP2,
                  KORMathPoint& oP3) const;

  void CheckField(const KORMathGridOfVectors* iField) const;
  // The codes of a direction lowered until the rows its two borders keep fit in iCount control points.
  static void FitCodes(long iCount, long& ioStart, long& ioEnd);
  void ReadNet();
  void WriteNet() const;
  void MoveInterior(long iUStart, long iUEnd, long iVStart, long iVEnd);
  void MoveBorders(const std::array<long, 4>& iCodes);
  void MoveBorder(Border iBorder, const std::array<long, 4>& iCodes, double iCrossRatio);
  void MoveCorners(const std::array<long, 4>& iCodes);
  void MoveCorner(long iVCode, long iUCode, long iCornerU, long iCornerV, long iStepU, long iStepV);

  KORMathPoint& Pole(long i, long j) { return _net[static_cast<std::size_t>((i - 1) * _nV + (j - 1))]; }
  const KORMathVector& Move(long i, long j) const;
  const KORMathVector& Normal(Border iBorder, long iIndex) const
  {
    return _normals[iBorder][static_cast<std::size_t>(iIndex - 1)];
  }

  KORNurbsSurface* _surface;
  [[maybe_unused]] KORGeoFactory* _factory;
  std::array<long, 4> _codes = {0, 0, 0, 0};
  const KORMathGridOfVectors* _field = nullptr;
  std::array<std::vector<KORMathVector>, 4> _normals;
  long _nU = 0, _nV = 0;
  std::vector<KORMathPoint> _net;
};

#endif
