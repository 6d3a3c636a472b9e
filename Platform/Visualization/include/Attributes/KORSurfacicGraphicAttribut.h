#ifndef KORSurfacicGraphicAttribut_h
#define KORSurfacicGraphicAttribut_h

// The graphic attribute of surfaces: the visualisation mode (bit 0 shaded faces, bit 1 isoparametric
// curves) and the numbers of isoparametric curves in u and v, packed in a double as the whole number
// mode + 4 nU + 262144 nV (mode 0 to 3, counts 0 to 65535; another value is kept as the default).
// A new attribute: mode 1 (shaded), 2 curves in u and in v. A stored value that is no such number
// gives the new attribute.
class KORSurfacicGraphicAttribut
{
public:
  KORSurfacicGraphicAttribut() = default;
  explicit KORSurfacicGraphicAttribut(double iValue);
  virtual ~KORSurfacicGraphicAttribut() = default;

  double GetValue() const;
  void SetVisualizationMode(int iMode);
  int GetVisualizationMode() const { return _mode; }
  void SetIsoparsNumberInU(int iCount);
  int GetIsoparsNumberInU() const { return _isoU; }
  void SetIsoparsNumberInV(int iCount);
  int GetIsoparsNumberInV() const { return _isoV; }

private:
  int _mode = 1;
  int _isoU = 2;
  int _isoV = 2;
};

#endif
