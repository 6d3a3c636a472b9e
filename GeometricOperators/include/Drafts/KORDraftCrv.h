#ifndef KORDraftCrv_h
#define KORDraftCrv_h

class KORCrvLimits;
class KORCrvParam;

// Where along a neutral curve a draft at an angle to a pulling direction exists, and which lengths on
// its rule stay clear of the edge of regression: parameter domains with their length intervals, and
// an overall length range with a status (1 computed, 2 no draft along a line, 3 and 4 a circle's
// range narrowed below and above, 5, 6 and 11 narrowed below, above and on both sides by a domain).
// Made by CreateDraftCrv, freed by Remove.
class KORDraftCrv
{
public:
  virtual ~KORDraftCrv() = default;
  virtual void Run() = 0;
  virtual int GetLengthRange(double* oMin, double* oMax) = 0;
  virtual int GetNumberOfDomains() = 0;
  // For 1 <= iIndex <= count; else nothing is written.
  virtual void GetDomain(int iIndex, KORCrvParam& oStart, KORCrvParam& oEnd, unsigned char* oJoinedBefore,
                         unsigned char* oJoinedAfter, double* oLengthMin, double* oLengthMax) = 0;
  virtual void SetLimits(const KORCrvLimits& iLimits) = 0;
  virtual void SetRequestedLengths(double iMin, double iMax) = 0;
  virtual void GetRequestedLengths(double* oMin, double* oMax) = 0;
  // -1 not analysed, 0 general curve, 1 line, 2 circle.
  virtual int GetCurveType() = 0;
  virtual void SetFastMode(int iFast) = 0;
  virtual void SetCheckLimits(const KORCrvLimits& iLimits) = 0;
  // Requested lengths measured along D become lengths on the rule.
  virtual void ConvertRequestedLengths() = 0;
};

#endif
