#include "screens/ShareText.h"

namespace aerilo {

std::string shareTextTail() {
    return "\n#Velmor #ヴェルモア #翔雲丸"
           "\n【Storeはコチラ☆】https://play.google.com/store/apps/details?id=jp.co.velmor.Aerilo";
}

} // namespace aerilo
