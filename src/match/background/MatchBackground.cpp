#include "match/background/MatchBackground.h"

#include "board/state/HexMapState.h"
#include "board/tiles/Environments.h"

void MatchBackground::OnStart() {
    m_View.Set("sprite", Environments::GetLook(Find<HexMapState>()->GetEnvType()).Backdrop);
    m_View.Show();
}
