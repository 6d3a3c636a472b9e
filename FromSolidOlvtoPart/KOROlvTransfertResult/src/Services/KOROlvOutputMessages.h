#ifndef KOROlvOutputMessages_h
#define KOROlvOutputMessages_h

#include "KORRawCollint.h"

#include <string>
#include <vector>

// What the final output of an element says, by its legacy type and subtype and by the status of its
// conversion (-1 converted, 0 handled later, 1 not updated, 2 partly converted, 3 not converted, 4
// impossible, 5 not implemented). For a legacy solid (type 17) the status stands in for the subtype.

// The catalog key of the element's message: "TransferBRep" + kind + digit (2 for a father message or a
// partial conversion, else 1); a solid's status 1, 4 and 5 have keys of their own and its other
// statuses but 2 and 3 none (empty).
std::string KOROlvTransferMessageKey(int iType, int iSubtype, int iStatus, bool iFather);

// The kind word of the trace line, with its leading blank.
std::string KOROlvKindWord(int iType, int iSubtype);

// The phrase of the trace line for a status ("" for a status outside -1..5).
const char* KOROlvStatusPhrase(int iStatus);

// One message of an element's final output: the element it is about, its kind word and identifier, and
// for a failure (status above 0) the catalog key, its two parameters and its text. A father message
// tells of a sub-element that failed inside the element.
struct KOROlvOutputMessage
{
  int element = 0;
  std::string kindWord;
  std::string identifier;
  bool father = false;
  std::string key;
  std::vector<std::string> parameters;
  std::string text;
};

// The messages of an element's final output, in order: one per non-zero entry of iFailed when the
// status is above 0 and there are some, else one for the element. None for element 0, or for status 0
// without CSGDEBUG. Makes the model current; a failed read raises KORCSGError before any message is
// given.
std::vector<KOROlvOutputMessage> KOROlvOutputMessagesOf(int iModel, int iElement, const KORRawCollint& iFailed,
                                                        int iStatus);

#endif
