/*
 * Declares the behaviour classes by name alone, so that headers can mention them through pointers
 * and references without including their definitions.
 */
#pragma once

namespace quor {

class BehaviourContainer;
class BehaviourMessagingSystem;
class BehaviourService;

namespace behaviour {

class AssetPackReference;
class AudioReference;
class BaseBehaviour;
class BehaviourRepository;
class ColorString;
class GameObjectReference;
class IBehaviour;
class MaterialReference;
class TextureReference;
class VideoReference;

}  // namespace behaviour
}  // namespace quor
