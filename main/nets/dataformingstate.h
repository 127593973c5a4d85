#pragma once

// The project's record of the forming of net data. Forming runs on the calling thread inside the
// project's refresh, so the record holds only the mode the refresh handed over; no forming is
// ever found running.

struct CDataFormingState
{
    // 1 to 3; 0 before the first refresh.
    int m_nMode = 0;
};
