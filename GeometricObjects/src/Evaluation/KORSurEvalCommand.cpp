#include "KORSurEvalCommand.h"

const long KORSurEvalCommand::sFlagsForEval[NumberOfEvaluations] = {
  PointFlag,       FirstDerivFlag,  FirstDerivFlag, NormalFlag,     SecondDerivFlag, SecondDerivFlag,
  SecondDerivFlag, ThirdDerivFlag, ThirdDerivFlag, ThirdDerivFlag, ThirdDerivFlag};
