// Video files the carousel and the video player take.
export const VIDEO_TYPES: readonly string[] = ['mp4']
