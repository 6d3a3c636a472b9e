#ifndef KORFunction_h
#define KORFunction_h

#include "KORFECommand.h"
#include "KORFEListTypes.h"

#include <memory>
#include <vector>

class KORFunctionEvalCache;
class KORFunctionYRange;
class KORGraphicFunction;
class KORPrimaryFunction;

// A real function y = f(x) made of consecutive pieces ordered by start, closed by an end marker.
// The function owns its pieces. Setters take a trailing silent flag: 0 sends an update.
class KORFunction : public KORFECommand
{
public:
  // An empty function asking continuity iContinuity of its pieces (-1: none).
  explicit KORFunction(int iContinuity = -1);
  KORFunction(const KORFunction& iSource);
  ~KORFunction() override;

  virtual KORFunction* GetCopy();
  virtual KORFunction& operator=(const KORFunction& iSource);
  // The covering piece's value, or 0 where no piece covers x.
  virtual double Evaluate(double iX, int iMode);
  virtual double EvaluateDerivative(int iOrder, double iX, int iMode);
  // New functions owned by the caller; null when a piece has none.
  virtual KORFunction* GetDerivative();
  virtual KORFunction* GetIntegrative();
  virtual void Dump();
  // 1 when the piece was taken, 0 when refused.
  virtual int AddPrimaryFunction(KORPrimaryFunction* iPiece, int iSilent);
  virtual void DelPrimaryFunction(KORPrimaryFunction* iPiece);
  virtual void SetGraphicFunction(KORGraphicFunction* iGraphic);
  virtual void SetContinuity(int iContinuity);
  virtual void SetFunctionEnd(double iX, int iSilent);
  virtual KORGraphicFunction* GetGraphicFunction();
  virtual int GetNumberOfPrimaryFunction();
  virtual int GetContinuity();
  virtual double GetFunctionStart();
  virtual double GetFunctionEnd();
  virtual double GetYMin();
  virtual double GetYMax();
  // The piece covering x ([start(i), start(i+1)); the end marker at the end), or null.
  virtual KORPrimaryFunction* GetPrimaryFunction(double iX);
  virtual KORPrimaryFunction* GetPrimaryFunctionBefore(KORPrimaryFunction* iPiece);
  virtual KORPrimaryFunction* GetPrimaryFunctionAfter(KORPrimaryFunction* iPiece);
  // The list itself.
  virtual KORListPtrKORPrimaryFunction* GetPrimaryFunctions();
  virtual const char* GetClassNameW();
  virtual void Update();
  virtual void ResetGraphicFunction();
  // Takes the piece out of the list, without deleting or notifying it.
  virtual void RemPrimaryFunction(KORPrimaryFunction* iPiece);
  virtual void SetYMin(double iValue, int iSilent);
  virtual void SetYMax(double iValue, int iSilent);

protected:
  // The receiver of the pieces' updates.
  void PieceUpdated(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  // Subscribes to the piece, puts its reps in the bags and gives it its owner.
  void TakeIn(KORPrimaryFunction* iPiece, int iRank, int iSilent);
  void PutRepsInBags(KORPrimaryFunction* iPiece);
  void TakeRepsOutOfBags(KORPrimaryFunction* iPiece);
  void DeleteAllPieces();
  // The y range over all pieces, silently.
  void RebuildYRange();
  // True when Evaluate may read the evaluation cache: the lookup is this class's own.
  virtual bool EvaluatesThroughStarts();

  KORListPtrKORPrimaryFunction* _pieces = nullptr;
  int _continuity = -1;
  KORGraphicFunction* _graphicFunction = nullptr;
  double _yMin = 0.0;
  double _yMax = -1.0;

private:
  friend class KORPrimaryFunction;
  // The pieces' starts in list order, kept with the list; rebuilt after a change it could not follow.
  void StartsChanged();
  void StartMoved(KORPrimaryFunction* iPiece, double iOldStart, double iNewStart);
  // A piece's coefficients may have changed: its block of the evaluation cache is rewritten.
  void PieceChanged(KORPrimaryFunction* iPiece);
  // The piece and its neighbours may have another y range.
  void RangesChanged(KORPrimaryFunction* iPiece);
  // The evaluation cache, brought up to date; null when this function may not use it.
  KORFunctionEvalCache* EvaluationCache();
  struct Start
  {
    double start;
    KORPrimaryFunction* piece;
  };
  const std::vector<Start>& Starts();
  friend int KORFERankOf(KORListPtrKORPrimaryFunction&, const std::vector<Start>&, KORPrimaryFunction*);
  std::vector<Start> _starts;
  bool _startsValid = false;
  // Dense starts and coefficients for Evaluate, rebuilt lazily after the pieces change.
  std::unique_ptr<KORFunctionEvalCache> _evalCache;
  // The y range, followed piece by piece.
  std::unique_ptr<KORFunctionYRange> _yRanges;
};

#endif
