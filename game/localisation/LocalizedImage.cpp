/*
 * Start applies the current language's sprite and then subscribes to language changes, which reach
 * the image until OnDestroy unsubscribes.
 */
#include "game/localisation/LocalizedImage.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/localisation/Texts.h"

namespace gw {

void LocalizedImage::Localize() {
    Image* img = GetComponent<Image>();
    if (!img) return;
    for (const Group& g : localization)
        if (g.lang == Texts::language()) {
            img->sprite = g.sprite;
            return;
        }
}

void LocalizedImage::Start() {
    Localize();
    // The handler captures this, so it must not outlive the component; the token check prevents a
    // second subscription.
    if (!token_) token_ = Texts::onLanguageChanged().Subscribe([this] { Localize(); });
}

void LocalizedImage::OnDestroy() {
    Texts::onLanguageChanged().Unsubscribe(token_);
    token_ = 0;
}

}  // namespace gw
