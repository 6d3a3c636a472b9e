#ifndef KORSurEvalResult_h
#define KORSurEvalResult_h

#include "KORSurEvalCommand.h"

#include <memory>

class KORMathGridOfPoints;
class KORMathGridOfVectors;
class KORSurEvalLocal;

// The results of a surface evaluation on a grid of parameters: one owned grid per ordered result, in
// the order of KORSurEvalCommand::Evaluations (the points, then ten grids of vectors). Reading a grid
// that the command lacks raises input error 0x2000d. Lowering the command keeps the grids; Compress
// frees those no longer ordered.
class KORSurEvalResult
{
public:
  KORSurEvalResult();
  KORSurEvalResult(const KORSurEvalResult&) = delete;
  KORSurEvalResult& operator=(const KORSurEvalResult&) = delete;
  virtual ~KORSurEvalResult();

  // Creates empty grids for the ordered results that have none.
  virtual void SetCommand(const KORSurEvalCommand& iCommand);
  // Resizes the grids of the ordered results.
  virtual void SetNumberOfPoints(long iNbU, long iNbV);

  void Compress();

  KORMathGridOfPoints& GetPoints();
  KORMathGridOfVectors& GetFirstDerivU();
  KORMathGridOfVectors& GetFirstDerivV();
  KORMathGridOfVectors& GetNormals();
  KORMathGridOfVectors& GetSecondDerivU2();
  KORMathGridOfVectors& GetSecondDerivUV();
  KORMathGridOfVectors& GetSecondDerivV2();
  KORMathGridOfVectors& GetThirdDerivU3();
  KORMathGridOfVectors& GetThirdDerivU2V();
  KORMathGridOfVectors& GetThirdDerivUV2();
  KORMathGridOfVectors& GetThirdDerivV3();

  // Node (iU, iV) of every ordered grid := the matching triple of iLocal, whatever iLocal's own command.
  void SetLocalResult(long iU, long iV, const KORSurEvalLocal& iLocal);
  // oLocal takes this result's command and the ordered values of node (iU, iV).
  void GetLocalResult(long iU, long iV, KORSurEvalLocal& oLocal) const;

private:
  static constexpr int NumberOfVectorGrids = KORSurEvalCommand::NumberOfEvaluations - 1;

  bool IsOrdered(KORSurEvalCommand::Evaluations iEvaluation) const;
  void CheckOrdered(KORSurEvalCommand::Evaluations iEvaluation, const char* iOperation) const;
  KORMathGridOfVectors& GetVectors(KORSurEvalCommand::Evaluations iEvaluation, const char* iOperation);

  KORSurEvalCommand _command;
  std::unique_ptr<KORMathGridOfPoints> _points;
  // Grid k holds the result of evaluation k + 1.
  std::unique_ptr<KORMathGridOfVectors> _vectors[NumberOfVectorGrids];
};

#endif
