#ifndef KORFilletSurSurSection_h
#define KORFilletSurSurSection_h

class KORFilletSupportEquation;
class KORMathVector;

// The section of a constant fillet between two surfaces at (u1, v1, u2, v2): values 4 to 13 of the
// 14-value sample (contact P1, contact P2, centre C = P1 + o1 R N1, opening angle), with their
// derivatives along the track from those of the four parameters.
class KORFilletSurSurSection
{
public:
  KORFilletSurSurSection(const KORFilletSupportEquation& iSupport1, const KORFilletSupportEquation& iSupport2,
                         long iOrientation1, double iRadius);

  // ioX and ioD hold the four parameters and their first derivative; with oS (its first four values
  // set), the second derivatives too. ioOpeningSign: the sense of opening of a closed section (0
  // until a sample shows it; updated here). False where a normal is undefined.
  bool Fill(double* ioX, double* ioD, double* ioS, int& ioOpeningSign) const;

private:
  const KORFilletSupportEquation* _supports[2];
  double _offsets[2];
  double _centreOffset;
  double _radius;
};

#endif
