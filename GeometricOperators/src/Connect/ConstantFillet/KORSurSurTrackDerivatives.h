#ifndef KORSurSurTrackDerivatives_h
#define KORSurSurTrackDerivatives_h

class KORFilletSupportEquation;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDWithVectors;

// The sections of a track between two surfaces that is not interpolated (a degenerate start's):
// each track point with its tangent gives a sample of the pieces' layout, contacts, centre and
// opening angle after the parameters, with first derivatives and zero second derivatives. A track of
// dimension 5 keeps its fifth coordinate after the four parameters.
class KORSurSurTrackDerivatives
{
public:
  KORSurSurTrackDerivatives(const KORFilletSupportEquation& iSupport1, const KORFilletSupportEquation& iSupport2,
                            long iOrientation1, long iOrientation2, double iRadius);

  // Parameters 0, h, 2h ... with h the parameter chord of the track over its number of points.
  // Tracks of another dimension than 4 or 5 give nothing.
  void FillTrack(const KORMathSetOfPointsNDWithVectors& iTrack, KORMathSetOfPointsND& oParameters,
                 KORMathSetOfPointsND& oSamples, KORMathSetOfPointsND& oFirst, KORMathSetOfPointsND& oSecond) const;
  // Values 4 to 12 (contacts P1, P2 and centre C = P1 + o1 R N1) of a 14-value sample and of its
  // derivative from values 0 to 3; value 13 is left as it is.
  void EvalContactsAndCentre(double* ioSample, double* ioDerivative) const;
  // Values 4 to 13 of a 14-value sample and of its derivative from values 0 to 3.
  void EvalSection(double* ioSample, double* ioDerivative) const;

private:
  const KORFilletSupportEquation* _supports[2];
  long _orientations[2];
  double _radius;
};

#endif
