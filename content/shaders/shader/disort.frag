// A bad signal: the mask's red tears the picture sideways and its colours part. u_Alpha is 1 at its worst, 0 for none.
uniform sampler2D u_mask_texture;
uniform vec4 u_mask_texture_area;
uniform float u_Alpha;

const float kTearPixels = 40.0;
const float kFringePixels = 6.0;

void main() {
    vec2 size = vec2(textureSize(u_texture, 0));
    vec2 onMask = fract(v_texCoord * size / 512.0 + vec2(0.0, floor(u_Alpha * 30.0) * 0.37));
    float tear = texture(u_mask_texture, mix(u_mask_texture_area.xy, u_mask_texture_area.zw, onMask)).r - 0.5;
    vec2 place = v_texCoord + vec2(tear * kTearPixels * u_Alpha / size.x, 0.0);
    vec2 fringe = vec2(kFringePixels * u_Alpha / size.x, 0.0);
    vec4 texel = texture(u_texture, place);
    vec3 parted = vec3(texture(u_texture, place + fringe).r, texel.g, texture(u_texture, place - fringe).b);
    fragColor = vec4(min(parted, texel.a), texel.a) * v_color;
}
