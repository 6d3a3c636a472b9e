#ifndef KORTriTangentSectionNormals_h
#define KORTriTangentSectionNormals_h

#include "KORMathConstants.h"
#include "KORMathVector.h"

// The plane of a three-surface section from the oriented normals of the first wall (a), the middle
// surface (n) and the second wall (b): it holds n and a - b, w = n ^ (a - b) is across it. The walls'
// normals turned into it (their component along w removed) and made unit give the directions from
// the wall contacts to the centre. Where |w|^2 < KORSquareEpsg the normals are taken as they are.
class KORTriTangentSectionNormals
{
public:
  KORTriTangentSectionNormals(const KORMathVector& iA, const KORMathVector& iN, const KORMathVector& iB)
    : _a(iA), _n(iN), _b(iB), _w(iN ^ (iA - iB)), _m(_w.SquareNorm()), _turned(_m >= KORSquareEpsg)
  {
    const KORMathVector walls[2] = {iA, iB};
    for (int k = 0; k < 2; ++k)
    {
      _projected[k] = _turned ? walls[k] - ((_w * walls[k]) / _m) * _w : walls[k];
      _length[k] = _projected[k].Norm();
      _unit[k] = _length[k] > 0.0 ? _projected[k] / _length[k] : KORMathVector();
    }
  }

  // The unit direction towards the centre from wall k (0: the first, 1: the second).
  const KORMathVector& Unit(int k) const { return _unit[k]; }
  const KORMathVector& Across() const { return _w; }
  bool IsTurned() const { return _turned; }

  // The derivatives of both unit directions when a, n and b change by iDa, iDn and iDb.
  void Derivatives(const KORMathVector& iDa, const KORMathVector& iDn, const KORMathVector& iDb,
                   KORMathVector oUnit[2]) const
  {
    const KORMathVector walls[2] = {_a, _b};
    const KORMathVector changes[2] = {iDa, iDb};
    const KORMathVector dw = (iDn ^ (_a - _b)) + (_n ^ (iDa - iDb));
    const double dm = 2.0 * (_w * dw);
    for (int k = 0; k < 2; ++k)
    {
      KORMathVector dq = changes[k];
      if (_turned)
      {
        const double s = _w * walls[k];
        const double ds = dw * walls[k] + _w * changes[k];
        dq = dq - ((ds * _m - s * dm) / (_m * _m)) * _w - (s / _m) * dw;
      }
      oUnit[k] = _length[k] > 0.0 ? (dq - (_unit[k] * dq) * _unit[k]) / _length[k] : KORMathVector();
    }
  }

private:
  KORMathVector _a;
  KORMathVector _n;
  KORMathVector _b;
  KORMathVector _w;
  double _m;
  bool _turned;
  KORMathVector _projected[2];
  double _length[2] = {};
  KORMathVector _unit[2];
};

#endif
