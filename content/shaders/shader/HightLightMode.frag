// A hologram of the picture, as strong as SpriteOpacity: a building that can be built.
uniform float SpriteOpacity;

const vec3 kBrightness = vec3(0.299, 0.587, 0.114);
const vec3 kLight = vec3(0.35, 0.9, 1.0);

void main() {
    vec4 texel = texture(u_texture, v_texCoord);
    fragColor = vec4(mix(texel.rgb, kLight * dot(texel.rgb, kBrightness), 0.75), texel.a) * v_color * SpriteOpacity;
}
