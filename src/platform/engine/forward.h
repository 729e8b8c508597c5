/*
 * Lets headers refer to engine classes without including their full definitions.
 */
#pragma once

namespace quor {

class Camera;
class Collider;
class Component;
class CopyMap;
class Engine;
class GameObject;
class Material;
class Mesh;
class Renderer;
class Scene;
class Shader;
class Texture;
class Transform;

}  // namespace quor
