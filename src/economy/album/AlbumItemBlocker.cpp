#include "economy/album/AlbumItemBlocker.h"

#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "economy/album/AlbumConfig.h"

namespace Tofkin::Album {

using namespace Config::Album;

bool AlbumItemBlocker::IsItemBlockedInAlbum(std::string_view id) const {
    const AlbumParams& album = GameStateProvider->GameState().AlbumParams;
    if (const Block* block = RewardBlock(id))
        return !album.IsBlockComplete(*block);
    const CollectibleImage* image = RewardImage(id);
    return image && !album.IsImageComplete(*image);
}

const Block* AlbumItemBlocker::RewardBlock(std::string_view id) const {
    for (const Block& block : ConfigProviderProxy->AlbumConfig().Blocks)
        if (!id.empty() && block.RewardItem == id)
            return &block;
    return nullptr;
}

const CollectibleImage* AlbumItemBlocker::RewardImage(std::string_view id) const {
    for (const CollectibleImage* image : ConfigProviderProxy->AlbumConfig().GetImages())
        if (!id.empty() && image->RewardItem == id)
            return image;
    return nullptr;
}

}
