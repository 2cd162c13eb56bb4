/** Class of the "复制" control over a highlighted code block; its data-copy holds the block's text. */
export const COPY_CLASS = 'markdown-view__copy'
