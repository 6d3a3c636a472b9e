#ifndef KORFitting_h
#define KORFitting_h

class KORFrFNurbsMultiForm;
class KORMathSetOfPointsND;

// The fitting operator: one or more point sets ("forms") of the same number of points and dimension,
// sharing one parameter per point, fitted within a tolerance by B-spline curves of one degree on one
// knot vector, one curve per form. The caller configures it (forms, optional end tangents, imposed
// knots and parameters, degree), runs it, and reads the result as one multi-form. Created by
// CreateFitting, freed by Remove.
//
// Failures raise KORMathInputError: 0x2000c (no form, point counts that differ, an invalid result),
// 0x20006 (dimensions that differ), 0x20007 (a form number out of range), 0x2000d (the fit failed:
// the operator keeps its settings and may be configured again and run).
class KORFitting
{
public:
  KORFitting() = default;
  KORFitting(const KORFitting&) {}
  KORFitting& operator=(const KORFitting&) { return *this; }
  virtual ~KORFitting() = default;

  virtual void Run() = 0;
  // iNbForms forms of iNbPoints points each (iListSize: room for the selection list, 0 from callers).
  virtual void SetNumberOfFormsAndPoints(long iNbForms, long iNbPoints, long iListSize) = 0;
  // The points of form iForm (from 1); form 1 sets the dimension. iMode 1 or 2 also lists the form among
  // the parameterising ones (2 then counts one form fewer); callers give 0.
  virtual void SetFormPoints(long iForm, KORMathSetOfPointsND* iPoints, long iMode) = 0;
  virtual void SetDimension(long iDimension) = 0;
  // The direction at the start and/or the end of a form (null: free); the length of the end derivative
  // comes from the points, or, with imposed parameters, it is the tangent's own.
  virtual void SetFormTangents(long iForm, double* iStartTangent, double* iEndTangent) = 0;
  // Knots at the parameters of the listed points (from 1, inside the set), of the given continuities.
  virtual void SetImposedKnots(long iNbKnots, long* iPointIndices, long* iContinuities) = 0;
  // The first solution, without iterating towards the tolerance.
  virtual void SetSinglePass() = 0;
  virtual void SetDegree(long iDegree) = 0;
  // One parameter per point, increasing: the knots then follow them.
  virtual void SetParameters(double* iParameters) = 0;
  virtual void NoOperation() = 0;
  // A new multi-form of the last run's result, owned by the caller.
  virtual KORFrFNurbsMultiForm* GetResult() = 0;
  virtual long GetReservedCount() = 0;
  // The span coordinate of every point from the last run (arc k, from 1, plus the point's fraction of
  // it); owned by the operator.
  virtual double* GetParameters() = 0;
  // The deviation at the point where deviation over tolerance is largest.
  virtual double GetMaxDeviation() = 0;
  virtual void KeepWorstPointIndex() = 0;
};

#endif
