#include "KORCrvEvalCommand.h"

// Constant-initialised: ready before any other library or static uses them.
constinit const KORCrvEvalCommand KORCrvEvalCommand::EvalPoint(1);
constinit const KORCrvEvalCommand KORCrvEvalCommand::EvalFirstDerivative(2);
constinit const KORCrvEvalCommand KORCrvEvalCommand::EvalSecondDerivative(4);
constinit const KORCrvEvalCommand KORCrvEvalCommand::EvalThirdDerivative(8);
constinit const KORCrvEvalCommand KORCrvEvalCommand::EvalUpToFirstDerivative(3);
constinit const KORCrvEvalCommand KORCrvEvalCommand::EvalUpToSecondDerivative(7);
constinit const KORCrvEvalCommand KORCrvEvalCommand::EvalUpToThirdDerivative(15);

const long KORCrvEvalCommand::sFlagsForEval[NumberOfEvaluations] = {PointFlag, FirstDerivFlag, SecondDerivFlag,
                                                                    ThirdDerivFlag};
