// CASCTL: the control block of an insitu run (units and case controls).
//
// Shared by the case loop, the case input, the performance model and the
// pattern report; the economics read it too.
#pragma once

#include <cstdint>  // std::int32_t

namespace insitu {

// The console units of the run, opened by the run driver: prompts go to
// PROMPT, answers come from ANSWER (the plot file prompt of the case input
// uses them too).
constexpr int PROMPT = 3;
constexpr int ANSWER = 4;

// The unit of the report: the run driver opens it, sets IPRNT to it, and the
// run's Report (combst.h) writes to it.
constexpr int REPORT = 6;

struct CASCTL {
  std::int32_t NT = 0;     // rows of PERFTB filled by the burn performance; 0 when none
  std::int32_t IRES = 0;   // recovery prediction method (card R2 item 1), 0 when negative
  std::int32_t IPAT = 0;   // pattern control (card R2 item 2), 0 when negative
  std::int32_t IWRIT = 0;  // print control: above 0 adds the recovery table to the pattern report
  std::int32_t IECON = 0;  // economic control: above 0 economics; exactly 2 also plots
  std::int32_t IERR = 0;   // input error code: 0 none, 3..10 a failed check, 1 once reported
  std::int32_t ICARD = 0;  // unit of the scratch copy of the deck (7)
  std::int32_t IPRNT = 0;  // unit of the report (6)
  std::int32_t IPLT = 0;   // unit of the plot file (15)
  std::int32_t NBZ = 0;    // number of burn zones of the case
};

}  // namespace insitu
